#include "domain/messages/message.h"

#include <charconv>

#include "domain/messages/message_catalogue.h"

namespace veltrane {

bool operator==(const MessageArg& a, const MessageArg& b) {
    if (a.name != b.name || a.type != b.type) return false;
    switch (a.type) {
        case ArgType::text:
            return a.text == b.text;
        case ArgType::money:
        case ArgType::quantity:
        case ArgType::percent:
            return a.number == b.number;
        case ArgType::integer:
        case ArgType::duration:
            return a.integer == b.integer;
        case ArgType::message:
            if (!a.nested || !b.nested) return a.nested == b.nested;
            return *a.nested == *b.nested;
    }
    return false;
}

const MessageArg* Message::find(std::string_view name) const {
    for (const MessageArg& a : args) {
        if (a.name == name) return &a;
    }
    return nullptr;
}

std::optional<std::string> Message::text(std::string_view name) const {
    const MessageArg* a = find(name);
    if (!a || a->type != ArgType::text) return std::nullopt;
    return a->text;
}

std::optional<Decimal> Message::number(std::string_view name) const {
    const MessageArg* a = find(name);
    if (!a || (a->type != ArgType::money && a->type != ArgType::quantity && a->type != ArgType::percent)) {
        return std::nullopt;
    }
    return a->number;
}

std::optional<long long> Message::integer(std::string_view name) const {
    const MessageArg* a = find(name);
    if (!a || (a->type != ArgType::integer && a->type != ArgType::duration)) return std::nullopt;
    return a->integer;
}

const Message* Message::nested(std::string_view name) const {
    const MessageArg* a = find(name);
    if (!a || a->type != ArgType::message) return nullptr;
    return a->nested.get();
}

namespace {

MessageArg makeArg(std::string name, ArgType type) {
    MessageArg a;
    a.name = std::move(name);
    a.type = type;
    return a;
}

// Most sentences carry up to eight values (the engine's longest nine); growing one at a time
// moved every value of the message again on each doubling. Eight values are 1 KiB, the largest
// block the allocator keeps at hand per thread; ten took its slow path for every sentence.
constexpr std::size_t kUsualArgs = 8;

// A new value built where it stays: a value is wide (two strings, a decimal, a pointer), and
// building it aside then moving it in copied it all once more for every value of every sentence.
MessageArg& added(std::vector<MessageArg>& args, std::string&& name, ArgType type) {
    if (args.capacity() == 0) args.reserve(kUsualArgs);
    MessageArg& a = args.emplace_back();
    a.name = std::move(name);
    a.type = type;
    return a;
}

}  // namespace

Message& Message::withText(std::string name, std::string value) {
    added(args, std::move(name), ArgType::text).text = std::move(value);
    return *this;
}

Message& Message::withMoney(std::string name, Decimal value) {
    added(args, std::move(name), ArgType::money).number = std::move(value);
    return *this;
}

Message& Message::withQuantity(std::string name, Decimal value) {
    added(args, std::move(name), ArgType::quantity).number = std::move(value);
    return *this;
}

Message& Message::withPercent(std::string name, Decimal value) {
    added(args, std::move(name), ArgType::percent).number = std::move(value);
    return *this;
}

Message& Message::withInteger(std::string name, long long value) {
    added(args, std::move(name), ArgType::integer).integer = value;
    return *this;
}

Message& Message::withDuration(std::string name, long long milliseconds) {
    added(args, std::move(name), ArgType::duration).integer = milliseconds;
    return *this;
}

Message& Message::withMessage(std::string name, Message value) {
    added(args, std::move(name), ArgType::message).nested = std::make_shared<const Message>(std::move(value));
    return *this;
}

namespace {

using Flat = std::vector<std::pair<std::string, std::string>>;

void flattenInto(const Message& message, const std::string& prefix, Flat& out) {
    for (const MessageArg& a : message.args) {
        const std::string key = prefix + a.name;
        switch (a.type) {
            case ArgType::text:
                out.emplace_back(key, a.text);
                break;
            case ArgType::money:
            case ArgType::quantity:
            case ArgType::percent:
                out.emplace_back(key, a.number.toString());
                break;
            case ArgType::integer:
            case ArgType::duration:
                out.emplace_back(key, std::to_string(a.integer));
                break;
            case ArgType::message:
                if (!a.nested) break;
                out.emplace_back(key, a.nested->code);
                flattenInto(*a.nested, key + ".", out);
                break;
        }
    }
}

std::optional<long long> readInteger(const std::string& text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

// Messages inside messages are few levels deep; a hand-edited line cannot make the reader recurse
// without end.
constexpr int kMaxNesting = 8;

const ArgShape* shapeOf(const std::vector<ArgShape>& shapes, std::string_view name) {
    for (const ArgShape& shape : shapes) {
        if (shape.name == name) return &shape;
    }
    return nullptr;
}

// Values are read in their stored order, which is the order the producer added them: renderers
// that list values (the unreadable limits) keep it.
std::optional<Message> readMessage(const std::string& code, const Flat& values, const std::string& prefix,
                                   int depth) {
    if (depth > kMaxNesting) return std::nullopt;
    Message m(code);
    const std::vector<ArgShape>* shapes = argShapesOf(code);
    for (const auto& [key, value] : values) {
        if (key.size() <= prefix.size() || key.compare(0, prefix.size(), prefix) != 0) continue;
        std::string name = key.substr(prefix.size());
        if (!shapes) {
            // Unknown here (a newer version wrote it): every value under this prefix, as text.
            m.withText(std::move(name), value);
            continue;
        }
        if (name.find('.') != std::string::npos) continue;  // a nested message's own value
        const ArgShape* shape = shapeOf(*shapes, name);
        if (!shape) continue;
        switch (shape->type) {
            case ArgType::text:
                m.withText(std::move(name), value);
                break;
            case ArgType::money:
            case ArgType::quantity:
            case ArgType::percent: {
                auto d = Decimal::parse(value);
                if (!d) return std::nullopt;
                MessageArg a = makeArg(std::move(name), shape->type);
                a.number = std::move(*d);
                m.args.push_back(std::move(a));
                break;
            }
            case ArgType::integer:
            case ArgType::duration: {
                const auto n = readInteger(value);
                if (!n) return std::nullopt;
                MessageArg a = makeArg(std::move(name), shape->type);
                a.integer = *n;
                m.args.push_back(std::move(a));
                break;
            }
            case ArgType::message: {
                if (value.empty()) return std::nullopt;
                auto inner = readMessage(value, values, key + ".", depth + 1);
                if (!inner) return std::nullopt;
                m.withMessage(std::move(name), std::move(*inner));
                break;
            }
        }
    }
    return m;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> flattenArgs(const Message& message) {
    Flat out;
    flattenInto(message, "", out);
    return out;
}

std::optional<Message> unflattenArgs(const std::string& code,
                                     const std::vector<std::pair<std::string, std::string>>& values) {
    if (code.empty()) return std::nullopt;
    return readMessage(code, values, "", 0);
}

}  // namespace veltrane
