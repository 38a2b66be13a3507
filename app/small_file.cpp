#include "app/small_file.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool IsRegularFileOfAtMost(const struct stat& status, qint64 maxBytes)
{
    return S_ISREG(status.st_mode) && status.st_size <= maxBytes;
}

// Reads to the end of the file, unless it turns out longer than maxBytes: it may have grown
// since it was measured.
std::optional<QByteArray> ReadAtMost(int fd, qint64 maxBytes)
{
    QByteArray bytes;
    char chunk[4096];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got == 0)
            return bytes;
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 || bytes.size() + got > maxBytes)
            return std::nullopt;
        bytes.append(chunk, got);
    }
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

std::optional<QByteArray> ReadSmallFile(const QString& path, qint64 maxBytes)
{
    const QByteArray name = QFile::encodeName(path);
    // What is not a regular file is never opened: opening a device may act on it.
    struct stat status {};
    if (::stat(name.constData(), &status) != 0)
        return errno == ENOENT ? std::optional<QByteArray>(QByteArray()) : std::nullopt;
    if (!IsRegularFileOfAtMost(status, maxBytes))
        return std::nullopt;
    // Something else may have taken its place since: a FIFO would block an open that waits for
    // a writer, so the file is opened without waiting and checked again as opened.
    const FileDescriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !IsRegularFileOfAtMost(status, maxBytes))
        return std::nullopt;
    return ReadAtMost(file.get(), maxBytes);
}
