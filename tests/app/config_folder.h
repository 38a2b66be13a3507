/*
 * Gives each test an empty configuration home and helpers that write and read Kurvano/Kurvano.ini
 * inside it. SetUp records whether XDG_CONFIG_HOME was set at all before redirecting it, so that
 * TearDown can unset it again rather than leave it set to some value. QTemporaryDir removes the
 * folder when the fixture is destroyed.
 */
#pragma once
// A fixture whose test finds its settings in a fresh configuration folder: XDG_CONFIG_HOME
// points at a temporary folder for the length of the test and is put back afterwards.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <string>

class ConfigFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(configHome.isValid());
        savedConfigHome = EnvironmentValue("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    }

    void TearDown() override { RestoreEnvironment("XDG_CONFIG_HOME", savedConfigHome); }

    static std::optional<QByteArray> EnvironmentValue(const char* name)
    {
        // An unset variable gives nullopt, unlike one set to an empty value, which gives an empty
        // array.
        if (!qEnvironmentVariableIsSet(name))
            return std::nullopt;
        return qgetenv(name);
    }

    static void RestoreEnvironment(const char* name, const std::optional<QByteArray>& value)
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }

    QString Folder() const { return configHome.path() + "/Kurvano"; }
    QString Path() const { return Folder() + "/Kurvano.ini"; }

    void WriteSettings(const std::string& bytes) const
    {
        ASSERT_TRUE(QDir().mkpath(Folder()));
        QFile file(Path());
        // Truncate keeps the bytes of earlier settings from lasting past the end of the new ones.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
    }

    static std::optional<std::string> ReadFile(const QString& path)
    {
        QFile file(path);
        // A missing or unreadable file gives nullopt, so a test can tell a file never written from
        // an empty one.
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll().toStdString();
    }

    std::optional<std::string> ReadSettings() const { return ReadFile(Path()); }

    QTemporaryDir configHome;
    std::optional<QByteArray> savedConfigHome;
};
