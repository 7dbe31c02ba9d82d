#include "calendar/zone_file.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

#include "calendar/civil_days.h"
#include "calendar/posix_zone.h"
#include "core/platform_cast.h"

namespace brindle::lib {
namespace {

// A signed big-endian number of width bytes.
std::int64_t Signed(const unsigned char* at, std::size_t width) {
    std::uint64_t value = 0;
    for (std::size_t k = 0; k < width; ++k) value = value << 8 | at[k];
    const unsigned shift = static_cast<unsigned>(64 - 8 * width);
    return static_cast<std::int64_t>(value << shift) >> shift;
}

constexpr std::size_t HeaderSize = 44;

struct Header {
    char version = 0;
    std::uint64_t utCount = 0, stdCount = 0, leapCount = 0, timeCount = 0, typeCount = 0, charCount = 0;

    // The bytes of the data that follows, with times of width bytes.
    std::uint64_t DataSize(std::size_t width) const {
        return timeCount * (width + 1) + typeCount * 6 + charCount + leapCount * (width + 4) + stdCount + utCount;
    }
};

// The header at offset, as the C library takes it; none where it would not
// load the file.
std::optional<Header> HeaderAt(ByteSource& file, std::uint64_t offset) {
    unsigned char bytes[HeaderSize];
    if (!file.ReadAt(offset, bytes, sizeof bytes) || std::memcmp(bytes, "TZif", 4) != 0) return std::nullopt;
    Header header;
    header.version = static_cast<char>(bytes[4]);
    std::uint64_t* const counts[] = {&header.utCount,   &header.stdCount,  &header.leapCount,
                                     &header.timeCount, &header.typeCount, &header.charCount};
    for (std::size_t k = 0; k < 6; ++k) {
        *counts[k] = static_cast<std::uint64_t>(Signed(bytes + 20 + 4 * k, 4)) & 0xFFFFFFFFu;
    }
    if (header.stdCount > header.typeCount || header.utCount > header.typeCount) return std::nullopt;
    return header;
}

struct Type {
    std::int64_t offset;
    bool daylight;
};

// Reads count records of size bytes from offset, a chunk at a time, calling
// take(record) for each; false when they are not all there or take says so.
template <class Take>
bool ForEachRecord(ByteSource& file, std::uint64_t offset, std::uint64_t count, std::size_t size, Take&& take) {
    constexpr std::size_t Chunk = 2048;
    unsigned char bytes[Chunk];
    const std::uint64_t perChunk = Chunk / size;
    for (std::uint64_t done = 0; done < count;) {
        const std::uint64_t now = std::min(perChunk, count - done);
        if (!file.ReadAt(offset + done * size, bytes, PlatformCast<std::size_t>(now * size))) return false;
        for (std::uint64_t k = 0; k < now; ++k) {
            if (!take(bytes + k * size)) return false;
        }
        done += now;
    }
    return true;
}

} // namespace

ZoneFileRead ReadZoneFile(ByteSource& file, std::int64_t firstWall, std::int64_t lastWall, ZoneModel& model) {
    // The first header; from version 2 on the C library skips the data of
    // 32-bit times and reads the second header and its 64-bit data.
    std::optional<Header> header = HeaderAt(file, 0);
    if (!header) return ZoneFileRead::NotZoneFile;
    std::size_t width = 4;
    std::uint64_t data = HeaderSize;
    if (header->version != '\0') {
        const std::uint64_t second = HeaderSize + header->DataSize(4);
        header = HeaderAt(file, second);
        if (!header) return ZoneFileRead::NotZoneFile;
        width = 8;
        data = second + HeaderSize;
    }
    const Header& h = *header;
    const std::uint64_t size = file.Size();
    if (data > size || h.DataSize(width) > size - data) return ZoneFileRead::NotZoneFile;
    const std::uint64_t rest = size - data - h.DataSize(width);
    if (width == 8 && rest < 2) return ZoneFileRead::NotZoneFile;
    if (h.typeCount == 0 || h.typeCount > 256) return ZoneFileRead::Unsure;

    // The file is the C library's from here on: a read that fails now says
    // nothing of what it loaded, so the offsets are looked for instead.
    const std::uint64_t typesAt = data + h.timeCount * (width + 1);
    const std::uint64_t leapsAt = typesAt + h.typeCount * 6 + h.charCount;
    Type types[256];
    std::size_t typeCount = 0;
    bool loadable = true;
    std::int64_t reach = 0;
    if (!ForEachRecord(file, typesAt, h.typeCount, 6, [&](const unsigned char* record) {
            types[typeCount++] = {Signed(record, 4), record[4] != 0};
            reach = std::max(reach, std::abs(Signed(record, 4)));
            loadable = loadable && record[4] <= 1 && record[5] < h.charCount;
            return true;
        }))
        return ZoneFileRead::Unsure;
    if (!loadable) return ZoneFileRead::NotZoneFile;

    // The rules after the last change: the text between the two line ends
    // that close a file of version 2 or later.
    std::optional<PosixZone> footer;
    bool footerRead = true;
    if (width == 8) {
        unsigned char text[257];
        const std::uint64_t footerAt = leapsAt + h.leapCount * (width + 4) + h.stdCount + h.utCount;
        const std::size_t length = static_cast<std::size_t>(std::min<std::uint64_t>(rest, sizeof text));
        if (!file.ReadAt(footerAt, text, length)) return ZoneFileRead::Unsure;
        if (text[0] == '\n') {
            const std::string_view between(reinterpret_cast<const char*>(text) + 1, length - 2);
            const std::string_view rule = between.substr(0, between.find('\0'));
            if (rest > sizeof text) {
                footerRead = false;
            } else if (!rule.empty()) {
                footer = PosixZone::Read(rule);
                footerRead = footer.has_value();
                if (footer) reach = std::max(reach, footer->Reach());
            }
        }
    }

    // Leap seconds: the correction in force, and how far they reach.
    std::int64_t correctionsReach = 0;
    if (!ForEachRecord(file, leapsAt, h.leapCount, width + 4, [&](const unsigned char* record) {
            correctionsReach = std::max(correctionsReach, std::abs(Signed(record + width, 4)));
            return true;
        }))
        return ZoneFileRead::Unsure;
    std::int64_t from = 0, to = 0;
    ZoneModel::SpanFor(firstWall, lastWall, reach + correctionsReach, from, to);
    // The C library takes the last record at or before a second; none lies
    // in the span, or this reading is not sure of it.
    std::int64_t correction = 0;
    bool leapInSpan = false;
    if (!ForEachRecord(file, leapsAt, h.leapCount, width + 4, [&](const unsigned char* record) {
            const std::int64_t at = Signed(record, width);
            if (at < from) correction = Signed(record + width, 4);
            leapInSpan = leapInSpan || (at >= from && at <= to);
            return true;
        }))
        return ZoneFileRead::Unsure;
    if (leapInSpan) return ZoneFileRead::Unsure;

    // The changes: every type index valid, times ascending; those in the span kept.
    std::int64_t kept[ZoneModel::MostChanges];
    std::size_t keptType[ZoneModel::MostChanges];
    std::size_t keptCount = 0;
    std::uint64_t index = 0;
    std::int64_t first = 0, last = 0;
    std::size_t lastType = 0, startType = 0;
    bool ascending = true, tooMany = false;
    const std::uint64_t typesOfTimesAt = data + h.timeCount * width;
    constexpr std::size_t Chunk = 256;
    for (std::uint64_t done = 0; done < h.timeCount;) {
        unsigned char times[Chunk * 8];
        unsigned char typeOf[Chunk];
        const std::size_t now = static_cast<std::size_t>(std::min<std::uint64_t>(Chunk, h.timeCount - done));
        if (!file.ReadAt(data + done * width, times, now * width) || !file.ReadAt(typesOfTimesAt + done, typeOf, now))
            return ZoneFileRead::Unsure;
        for (std::size_t k = 0; k < now; ++k, ++index) {
            const std::int64_t at = Signed(times + k * width, width);
            if (typeOf[k] >= typeCount) return ZoneFileRead::NotZoneFile;
            if (index == 0) first = at;
            if (index > 0 && at <= last) ascending = false;
            last = at;
            lastType = typeOf[k];
            if (at <= from) startType = typeOf[k];
            if (at > from && at <= to) {
                if (keptCount == ZoneModel::MostChanges) {
                    tooMany = true;
                } else {
                    kept[keptCount] = at;
                    keptType[keptCount] = typeOf[k];
                    ++keptCount;
                }
            }
        }
        done += now;
    }
    if (!ascending || tooMany) return ZoneFileRead::Unsure;

    const std::uint64_t count = h.timeCount;
    const bool footerGoverns = count > 0 && last <= to && footer.has_value();
    if (count > 0 && last <= to && !footerRead) return ZoneFileRead::Unsure;
    // Before the first change: the first type without daylight saving time,
    // or the first type.
    std::size_t firstStandard = 0;
    while (firstStandard < typeCount && types[firstStandard].daylight) ++firstStandard;
    if (firstStandard == typeCount) firstStandard = 0;
    const auto afterLast = [&](std::int64_t t) { return footerGoverns ? footer->OffsetAt(t) : types[lastType].offset; };
    std::int64_t startOffset = types[firstStandard].offset;
    if (count > 0 && from >= last) {
        startOffset = afterLast(from);
    } else if (count > 0 && from >= first) {
        startOffset = types[startType].offset;
    }

    model.Start(from, to, firstWall, lastWall, startOffset - correction);
    for (std::size_t k = 0; k < keptCount; ++k) {
        const std::int64_t offset = kept[k] == last ? afterLast(kept[k]) : types[keptType[k]].offset;
        if (!model.Change(kept[k], offset - correction)) return ZoneFileRead::Unsure;
    }
    if (footerGoverns) {
        const std::int64_t after = std::max(from, last);
        for (std::int64_t year = UtcYearOf(after); year <= UtcYearOf(to); ++year) {
            std::int64_t breaks[PosixZone::MostBreaks];
            const int found = footer->BreaksInYearOf(DaysFromCivil(year, 1, 1) * SecondsPerDay, breaks);
            for (int k = 0; k < found; ++k) {
                if (breaks[k] > after && !model.Change(breaks[k], footer->OffsetAt(breaks[k]) - correction))
                    return ZoneFileRead::Unsure;
            }
        }
    }
    return ZoneFileRead::Modelled;
}

} // namespace brindle::lib
