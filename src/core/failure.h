// The library's own failures: a standard exception that carries one fixed
// message, so that raising it never allocates beyond the exception itself.
#pragma once

#include <exception>

namespace brindle::lib {

class Failure : public std::exception {
public:
    explicit Failure(const char* message) noexcept : message_(message) {}
    const char* what() const noexcept override { return message_; }

private:
    const char* message_;
};

namespace message {
inline constexpr char IllegalItemId[] = "Illegal item ID";
inline constexpr char IllegalItemType[] = "Illegal item type";
inline constexpr char IllegalStructType[] = "Illegal struct type";
inline constexpr char IllegalItemCount[] = "Illegal nuber of items, must be in range 1...100";
inline constexpr char UnableToOpenColors[] = "Unable to open file \"Colors.txt\"";
inline constexpr char NoDrawableId[] = "No two-word name with capital initials in \"Colors.txt\"";
inline constexpr char TooFewDistinctIds[] = "Too few different names in \"Colors.txt\" for this number of items";
inline constexpr char UnknownFailure[] = "Unknown failure";
inline constexpr char TooManyDuplicates[] = "Too many duplicate IDs drawn from \"Colors.txt\"";
inline constexpr char TooManyNames[] = "Too many names in \"Colors.txt\": the drawable ones take more than 4 GiB";
} // namespace message

} // namespace brindle::lib
