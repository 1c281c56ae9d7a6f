#include "runtime/event_journal.h"

#include <functional>

#include <exception>

#include <nlohmann/json.hpp>

#include "domain/models/json_depth.h"

namespace veltrane {

namespace {

using ordered_json = nlohmann::ordered_json;

// Length of the UTF-8 sequence that starts with this byte (1 for stray bytes, which the
// encoder replaces anyway).
std::size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF7) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// The first `limit` characters (code points) of the text and "…", or the text itself when it is
// not longer than that. Never cuts inside a character.
std::string cutMessage(const std::string& message, std::size_t limit) {
    std::size_t pos = 0;
    std::size_t count = 0;
    while (pos < message.size() && count < limit) {
        pos += sequenceLength(static_cast<unsigned char>(message[pos]));
        ++count;
    }
    if (pos >= message.size()) return message;
    return message.substr(0, pos) + "\xE2\x80\xA6";
}

}  // namespace

std::string encodeEvent(const EnforcementEvent& event) {
    ordered_json line = ordered_json::object();
    line["at"] = toIso8601Utc(event.at);
    line["accountId"] = event.accountId;
    line["symbol"] = event.symbol;
    line["kind"] = std::string(enumName(event.kind));
    line["message"] = cutMessage(event.message, EventJournal::messageLimit);
    line["success"] = event.success;
    // The message as data, after the six keys that every version reads; readers that do not know
    // these two keys skip them.
    if (!event.messageData.empty()) {
        line["code"] = event.messageData.code;
        ordered_json args = ordered_json::object();
        for (auto& [name, value] : flattenArgs(event.messageData)) {
            args[name] = cutMessage(value, EventJournal::messageLimit);
        }
        line["args"] = std::move(args);
    }
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<EnforcementEvent> decodeEvent(const std::string& rawLine) {
    try {
        const auto first = rawLine.find_first_not_of(" \t\r\n\f\v");
        if (first == std::string::npos) return std::nullopt;
        const auto last = rawLine.find_last_not_of(" \t\r\n\f\v");
        if (jsonNestsDeeperThan(std::string_view(rawLine).substr(first, last - first + 1))) return std::nullopt;
        // Ordered, so that a message's values come back in the order they were written.
        const auto parsed = ordered_json::parse(rawLine.begin() + static_cast<std::ptrdiff_t>(first),
                                                  rawLine.begin() + static_cast<std::ptrdiff_t>(last) + 1, nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;

        // A present value of the wrong type makes the whole line unreadable.
        auto text = [&](const char* key, bool& present) -> std::optional<std::string> {
            present = false;
            const auto it = parsed.find(key);
            if (it == parsed.end()) return std::string();
            if (!it->is_string()) return std::nullopt;
            present = true;
            return it->get<std::string>();
        };
        bool present = false;
        const auto at = text("at", present);
        if (!at) return std::nullopt;
        const auto accountId = text("accountId", present);
        if (!accountId || !present) return std::nullopt;
        EnforcementEvent event;
        if (!parseIso8601(*at, event.at)) return std::nullopt;
        event.accountId = *accountId;

        const auto symbol = text("symbol", present);
        if (!symbol) return std::nullopt;
        event.symbol = *symbol;

        event.kind = EnforcementKind::error;
        if (const auto it = parsed.find("kind"); it != parsed.end() && it->is_string()) {
            event.kind = enumFromName<EnforcementKind>(it->get<std::string>()).value_or(EnforcementKind::error);
        }

        const auto message = text("message", present);
        if (!message) return std::nullopt;
        event.message = *message;

        event.success = true;
        if (const auto it = parsed.find("success"); it != parsed.end()) {
            if (!it->is_boolean()) return std::nullopt;
            event.success = it->get<bool>();
        }

        // The message as data, when the line has it and it reads; otherwise the stored sentence is
        // all there is, as for lines of earlier versions. Never a reason to drop the line.
        const auto code = parsed.find("code");
        const auto args = parsed.find("args");
        if (code != parsed.end() && code->is_string() && (args == parsed.end() || args->is_object())) {
            std::vector<std::pair<std::string, std::string>> values;
            bool allTexts = true;
            if (args != parsed.end()) {
                for (const auto& [name, value] : args->items()) {
                    if (!value.is_string()) {
                        allTexts = false;
                        break;
                    }
                    values.emplace_back(name, value.get<std::string>());
                }
            }
            if (allTexts) {
                if (auto data = unflattenArgs(code->get<std::string>(), values)) event.messageData = std::move(*data);
            }
        }
        return event;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

EventJournal::EventJournal(AppendOnlyLog& log, const RuntimeConfig& config)
    : _log(log),
      _maxLines(config.journalMaxLines),
      _perAccount(config.journalPerAccount),
      _restoreLines(config.journalRestoreLines) {}

QCoro::Task<void> EventJournal::append(EnforcementEvent event) {
    try {
        // Arguments are named first: g++ 12 mishandles nested temporaries in co_await expressions.
        std::string line = encodeEvent(event);
        co_await _log.append(std::move(line));
        if (++_appendsSinceTrim >= trimEvery) {
            _appendsSinceTrim = 0;
            co_await _log.trim(_maxLines);
        }
    } catch (const std::exception&) {
        // The log already answers with fallbacks; nothing of this reaches the runtimes.
    }
}

QCoro::Task<std::map<std::string, std::vector<EnforcementEvent>>> EventJournal::loadRecent() {
    std::map<std::string, std::vector<EnforcementEvent>> byAccount;
    std::vector<std::string> lines;
    try {
        lines = co_await _log.readRecent(_restoreLines);
    } catch (const std::exception&) {
        co_return byAccount;
    }
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        auto event = decodeEvent(*it);
        if (!event) continue;
        auto& list = byAccount[event->accountId];
        if (static_cast<int>(list.size()) < _perAccount) list.push_back(std::move(*event));
    }
    co_return byAccount;
}

QCoro::Task<void> EventJournal::rotate() {
    try {
        co_await _log.trim(_maxLines);
    } catch (const std::exception&) {
    }
}

QCoro::Task<void> EventJournal::purgeAccount(std::string accountId) {
    try {
        // Bound to a name first: g++ 12 destroys a lambda converted to std::function inside a
        // co_await expression twice.
        std::function<bool(const std::string&)> test = [accountId](const std::string& line) {
            const auto event = decodeEvent(line);
            return event && event->accountId == accountId;
        };
        co_await _log.removeWhere(std::move(test));
    } catch (const std::exception&) {
    }
}

}  // namespace veltrane
