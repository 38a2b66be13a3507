#pragma once
// Reading a file that is expected to be short, such as the settings file, without ever blocking
// or holding more than a bound in memory.
#include <QByteArray>
#include <QString>
#include <optional>

// The bytes of the regular file at path, or of the one a symbolic link there leads to; empty
// when nothing stands at the path. Nothing when the file cannot be read whole: a folder, a FIFO,
// a device, a socket, a file longer than maxBytes, or any failure to open or read.
std::optional<QByteArray> ReadSmallFile(const QString& path, qint64 maxBytes);
