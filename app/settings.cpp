#include "app/settings.h"

#include <QDir>
#include <QSaveFile>
#include <optional>

#include "app/ini_file.h"
#include "app/small_file.h"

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

// The settings file holds one short line; anything much longer is not one.
constexpr qint64 maxSettingsBytes = 1 << 20;

// The pairs of the settings file, none when there is no file, or nothing when what stands at
// the path cannot be read as a settings file.
std::optional<IniPairs> ReadPairs(const QString& path)
{
    const std::optional<QByteArray> text = ReadSmallFile(path, maxSettingsBytes);
    if (!text)
        return std::nullopt;
    return ParseIniText(*text);
}

} // namespace

bool LoadDontShowTip()
{
    const IniPairs pairs = ReadPairs(SettingsPath()).value_or(IniPairs());
    for (const IniPair& pair : pairs) {
        if (pair.key == tipKey)
            return pair.value == "1";
    }
    return false;
}

void SaveDontShowTip(bool dontShow)
{
    const QString path = SettingsPath();
    // Writing over what could not be read would lose what it holds, or put a file of ours in
    // the place of a FIFO, a device or a folder.
    std::optional<IniPairs> pairs = ReadPairs(path);
    if (!pairs)
        return;
    pairs->removeIf([](const IniPair& pair) { return pair.key == tipKey; });
    pairs->append({tipKey, dontShow ? "1" : "0"});

    // A temporary file renamed over the old one: a crash mid-write leaves the old file whole.
    QDir().mkpath(SettingsFolder());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(FormatIniText(*pairs));
    file.commit();
}
