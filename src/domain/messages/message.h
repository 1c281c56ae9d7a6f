#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "domain/models/decimal.h"

namespace veltrane {

// What a value of a message is, so that every renderer formats it the same way: money in USDT,
// quantities in the message's coin, a tolerance as a percentage, a wait as seconds.
enum class ArgType {
    text,      // shown as it is: a symbol, an order id, the exchange's own words
    money,     // USDT amount, exact
    quantity,  // amount of the message's "coin", exact at the step's precision
    percent,   // a fraction: 0.005 is half a per cent
    integer,   // a code, a status, a count
    duration,  // milliseconds
    message,   // another message inside this one (the reason of a failure)
};

struct Message;

// One named value of a message.
struct MessageArg {
    // Provided, not defaulted: a defaulted one makes `emplace_back()` zero the whole value before
    // constructing its members, a cost the guard paid for every value of every sentence.
    MessageArg() noexcept {}  // NOLINT(modernize-use-equals-default)

    std::string name;
    ArgType type = ArgType::text;
    std::string text;
    Decimal number;
    long long integer = 0;
    std::shared_ptr<const Message> nested;

    friend bool operator==(const MessageArg& a, const MessageArg& b);
};

// A sentence as data: a stable id ("order.shrunk") and its values. Renderers (the stored Russian
// one, the interface's in its language) make the words; the data never holds any.
struct Message {
    std::string code;
    std::vector<MessageArg> args;

    Message() = default;
    explicit Message(std::string c) : code(std::move(c)) {}

    bool empty() const { return code.empty(); }
    const MessageArg* find(std::string_view name) const;
    bool has(std::string_view name) const { return find(name) != nullptr; }

    // The value of that name and type, or none when absent or of another type.
    std::optional<std::string> text(std::string_view name) const;
    std::optional<Decimal> number(std::string_view name) const;  // money, quantity, percent
    std::optional<long long> integer(std::string_view name) const;  // integer, duration
    const Message* nested(std::string_view name) const;

    // Builders; each adds one value and returns the message.
    Message& withText(std::string name, std::string value);
    Message& withMoney(std::string name, Decimal value);
    Message& withQuantity(std::string name, Decimal value);
    Message& withPercent(std::string name, Decimal value);
    Message& withInteger(std::string name, long long value);
    Message& withDuration(std::string name, long long milliseconds);
    Message& withMessage(std::string name, Message value);

    friend bool operator==(const Message&, const Message&) = default;
};

// A failure that can say what it is as data. Exceptions that carry a message derive from it
// beside std::exception; their what() names the same thing.
class MessageFailure {
public:
    virtual ~MessageFailure() = default;
    virtual Message failureMessage() const = 0;
};

// The values as texts, in order, for storage: decimals exact, integers in digits; a nested
// message under its name as its code, its own values under "name." + their names.
std::vector<std::pair<std::string, std::string>> flattenArgs(const Message& message);
// The message of a stored code and values. A known code reads its values by their declared types
// and ignores names it does not declare; none when a declared value does not read as its type.
// An unknown code keeps every value as text, so that it can be stored again unchanged.
std::optional<Message> unflattenArgs(const std::string& code,
                                     const std::vector<std::pair<std::string, std::string>>& values);

}  // namespace veltrane
