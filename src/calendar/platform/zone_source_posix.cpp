// The GNU C library's zones: with TZ unset the file /etc/localtime; with TZ
// set (a leading ':' dropped, and "" taken as "Universal") the file TZ names,
// under TZDIR or /usr/share/zoneinfo unless it starts with '/', or where
// there is no such zone file the TZ text itself. With TZ unset and no file,
// UTC.
#include <fcntl.h>
#include <sys/auxv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

#include "calendar/posix_zone.h"
#include "calendar/zone_file.h"
#include "calendar/zone_source.h"

namespace brindle::lib {
namespace {

// Two looks at a path count as the same file only when all six words agree. The change time is
// included because setting a file's modification time back still moves it. Its two parts share a
// word without clashing, as nanoseconds stay below 1000000000: 2 s and 5 ns give 2000000005.
void IdentityOf(const struct stat& status, std::uint64_t (&identity)[6]) {
    identity[0] = static_cast<std::uint64_t>(status.st_dev);
    identity[1] = static_cast<std::uint64_t>(status.st_ino);
    identity[2] = static_cast<std::uint64_t>(status.st_size);
    identity[3] = static_cast<std::uint64_t>(status.st_mtim.tv_sec);
    identity[4] = static_cast<std::uint64_t>(status.st_mtim.tv_nsec);
    identity[5] = static_cast<std::uint64_t>(status.st_ctim.tv_sec) * 1000000000u +
                  static_cast<std::uint64_t>(status.st_ctim.tv_nsec);
}

// Refuses a text that does not fit instead of cutting it, and then leaves into untouched. The
// terminator needs a place too: room 16 takes 15 characters, not 16.
bool Copy(std::string_view from, char* into, std::size_t room) {
    if (from.size() >= room) return false;
    std::memcpy(into, from.data(), from.size());
    into[from.size()] = '\0';
    return true;
}

// Borrows the descriptor without closing it, so the Descriptor that owns it must outlive this
// object.
class DescriptorBytes final : public ByteSource {
public:
    DescriptorBytes(int descriptor, std::uint64_t size) : descriptor_(descriptor), size_(size) {}

    std::uint64_t Size() const override { return size_; }

    // pread may give fewer bytes than asked for, so the loop goes on from where it stopped. A read
    // of 0 means the file ended early, which fails; into may then be partly written.
    bool ReadAt(std::uint64_t offset, unsigned char* into, std::size_t size) override {
        while (size > 0) {
            const ssize_t read = pread(descriptor_, into, size, static_cast<off_t>(offset));
            if (read < 0 && errno == EINTR) continue;
            if (read <= 0) return false;
            into += read;
            size -= static_cast<std::size_t>(read);
            offset += static_cast<std::uint64_t>(read);
        }
        return true;
    }

private:
    int descriptor_;
    std::uint64_t size_;
};

// Closes the file on every way out of ReadZoneModel; a failed open leaves a negative value, which
// is not closed.
struct Descriptor {
    int value;
    ~Descriptor() {
        if (value >= 0) close(value);
    }
};

// With no TZ text the empty one is read, which PosixZone::Read takes as UTC. False when that
// reading is not sure of the text.
bool TextModel(const ZoneSource& source, std::int64_t firstWall, std::int64_t lastWall, ZoneModel& model) {
    const std::optional<PosixZone> zone = PosixZone::Read(source.hasText ? source.text : "");
    return zone && ModelOf(*zone, firstWall, lastWall, model);
}

} // namespace

// known is set only at the end, so each early return leaves a source that ReadZoneModel refuses.
ZoneSource ZoneSourceNow() {
    ZoneSource source;
    const char* tz = std::getenv("TZ");
    if (tz == nullptr) {
        Copy("/etc/localtime", source.path, sizeof source.path);
    } else {
        if (*tz == '\0') tz = "Universal";
        // Comes after the test for "", so that TZ=":" leaves an empty text and no path, which is
        // read as UTC, not as "Universal".
        if (*tz == ':') ++tz;
        if (!Copy(tz, source.text, sizeof source.text)) return source;
        source.hasText = true;
        if (*tz != '\0') {
            const char* directory = std::getenv("TZDIR");
            if (directory == nullptr || *directory == '\0') directory = "/usr/share/zoneinfo";
            char path[ZoneSource::PathRoom];
            const int written = *tz == '/' ? std::snprintf(path, sizeof path, "%s", tz)
                                           : std::snprintf(path, sizeof path, "%s/%s", directory, tz);
            // A path cut short could name another file.
            if (written < 0 || static_cast<std::size_t>(written) >= sizeof path) return source;
            std::memcpy(source.path, path, sizeof path);
        }
    }
    struct stat status {};
    if (source.path[0] != '\0' && stat(source.path, &status) == 0) {
        source.filePresent = true;
        IdentityOf(status, source.identity);
    } else if (source.path[0] != '\0' && errno != ENOENT && errno != ENOTDIR) {
        return source; // what the C library made of it is not known
    }
    source.known = true;
    return source;
}

// A source that is unknown or has no path has nothing to compare and counts as unchanged. One
// whose file was missing stays the same until a file appears there.
bool StillTheFile(const ZoneSource& source) {
    if (!source.known || source.path[0] == '\0') return true;
    struct stat status {};
    if (stat(source.path, &status) != 0) return !source.filePresent && (errno == ENOENT || errno == ENOTDIR);
    std::uint64_t identity[6];
    IdentityOf(status, identity);
    return source.filePresent && std::memcmp(identity, source.identity, sizeof identity) == 0;
}

bool ReadZoneModel(const ZoneSource& source, std::int64_t firstWall, std::int64_t lastWall, ZoneModel& model) {
    // A set-user-ID program's C library reads only some of the files.
    if (!source.known || getauxval(AT_SECURE) != 0) return false;
    if (!source.filePresent) {
        if (source.path[0] == '\0') return TextModel(source, firstWall, lastWall, model);
        // Looked at again, because a file created since the source was taken would make the text
        // the wrong thing to read.
        struct stat status {};
        const bool stillMissing = stat(source.path, &status) != 0 && (errno == ENOENT || errno == ENOTDIR);
        return stillMissing && TextModel(source, firstWall, lastWall, model);
    }
    // O_NONBLOCK keeps the open from waiting should the path be a FIFO.
    const Descriptor file{open(source.path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    struct stat status {};
    // Asks the open descriptor, not the path, so that the file compared is the one read even if
    // the path is replaced meanwhile.
    if (file.value < 0 || fstat(file.value, &status) != 0) return false;
    std::uint64_t identity[6];
    IdentityOf(status, identity);
    // Another file than the one the C library looked at when it loaded.
    if (std::memcmp(identity, source.identity, sizeof identity) != 0) return false;
    if (S_ISDIR(status.st_mode)) return TextModel(source, firstWall, lastWall, model);
    if (!S_ISREG(status.st_mode)) return false;
    DescriptorBytes bytes(file.value, static_cast<std::uint64_t>(status.st_size));
    switch (ReadZoneFile(bytes, firstWall, lastWall, model)) {
    case ZoneFileRead::Modelled: return true;
    case ZoneFileRead::NotZoneFile: return TextModel(source, firstWall, lastWall, model);
    case ZoneFileRead::Unsure: break;
    }
    return false;
}

// A zone file may list changes at any seconds, so two could fall between looks at the offset and
// go unseen.
bool SearchSeesEveryChange() { return false; }

} // namespace brindle::lib
