// Taking the text of a time or date out of the library's one text stream.
#include "items/text_take_out.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <new>
#include <sstream>

#include "calendar/date.h"
#include "calendar/text_stream.h"
#include "calendar/time.h"

namespace brindle::lib {
namespace {

TEST(TextTakeOut, LeavesTheStreamEmptyForTheNextValue) {
    const OwnedText first = TakeText(Time(1, 2, 3));
    const OwnedText second = TakeText(Date(4, 5, 2019));
    EXPECT_STREQ(first.get(), "01:02:03");
    EXPECT_STREQ(second.get(), "04-05-2019");
    EXPECT_EQ(TextStream.str(), "");
}

// The text the stream would give, whether the stream is plain (the text is
// then put together without it) or not (written into it and taken out).
TEST(TextTakeOut, GivesWhatTheStreamWouldWriteInEveryStateOfTheStream) {
    const struct {
        const char* state;
        std::ios::fmtflags flags;
    } states[] = {
        {"plain", std::ios::dec}, {"a plus sign", std::ios::dec | std::ios::showpos}, {"hexadecimal", std::ios::hex}};
    for (const auto& state : states) {
        SCOPED_TRACE(state.state);
        TextStream.flags(state.flags);
        for (std::int32_t second = 0; second < 86400; second += 7) {
            const Time time(second / 3600, second / 60 % 60, second % 60);
            std::ostringstream written;
            written.flags(state.flags);
            written << time;
            ASSERT_EQ(TakeText(time).get(), written.str());
            ASSERT_EQ(TextStream.str(), "");
            ASSERT_EQ(TextStream.fill(), '0');
            ASSERT_EQ(TextStream.width(), 0);
        }
        for (const Date& date : {Date(1, 1, 2019), Date(9, 10, 2019), Date(31, 12, 12345)}) {
            std::ostringstream written;
            written.flags(state.flags);
            written << date;
            ASSERT_EQ(TakeText(date).get(), written.str());
        }
    }
    TextStream.flags(std::ios::dec);
}

TEST(TextTakeOut, FailedWriteIsAnAllocationFailureAndTheStreamRecovers) {
    // A stream whose buffer cannot grow sets its bad bit instead of throwing.
    TextStream.setstate(std::ios::badbit);
    EXPECT_THROW(TakeText(Time(1, 2, 3)), std::bad_alloc);
    EXPECT_TRUE(TextStream.good());
    EXPECT_EQ(TextStream.str(), "");
    EXPECT_STREQ(TakeText(Time(4, 5, 6)).get(), "04:05:06");
}

} // namespace
} // namespace brindle::lib
