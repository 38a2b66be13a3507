#include "app/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <optional>

#include "app/ini_file.h"

namespace {

const QByteArray tipKey = "DontShowTip";

QString SettingsFolder()
{
    // A relative path there is invalid by the XDG rules and is ignored, like an empty one.
    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!configHome.startsWith(QLatin1Char('/')))
        configHome = QDir::homePath() + QStringLiteral("/.config");
    return configHome + QStringLiteral("/Kurvano");
}

QString SettingsPath()
{
    return SettingsFolder() + QStringLiteral("/Kurvano.ini");
}

// Anything but a folder standing at the path counts as the settings file.
bool SettingsFileExists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

// The pairs of an existing file, or nothing when it cannot be read.
std::optional<IniPairs> ReadPairs(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return ParseIniText(text);
}

} // namespace

bool LoadDontShowTip()
{
    const QString path = SettingsPath();
    if (!SettingsFileExists(path))
        return false;
    const IniPairs pairs = ReadPairs(path).value_or(IniPairs());
    for (const IniPair& pair : pairs) {
        if (pair.key == tipKey)
            return pair.value == "1";
    }
    return false;
}

void SaveDontShowTip(bool dontShow)
{
    const QString path = SettingsPath();
    IniPairs pairs;
    if (SettingsFileExists(path)) {
        // Writing over a file we could not read would lose whatever else it holds.
        std::optional<IniPairs> old = ReadPairs(path);
        if (!old)
            return;
        pairs = std::move(*old);
    }
    pairs.removeIf([](const IniPair& pair) { return pair.key == tipKey; });
    pairs.append({tipKey, dontShow ? "1" : "0"});

    // A temporary file renamed over the old one: a crash mid-write leaves the old file whole.
    QDir().mkpath(SettingsFolder());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(FormatIniText(pairs));
    file.commit();
}
