/*
 * Declares, for every message id, the named and typed values it carries, in one table built on
 * first use. Order and position ids share a common head of values and append their own through
 * joined; simpler ids list theirs directly or reuse a small shared list. argShapesOf and
 * knownMessageCodes both read that one table, and plainText builds the message for words held as
 * they are.
 */
#include "domain/messages/message_catalogue.h"

#include "domain/messages/key_messages.h"

#include <map>

namespace veltrane {

namespace {

using T = ArgType;

// Values every order message starts with. The list names every limit any cause can use, while a
// given message carries only those its cause names, so a renderer reads a limit only after
// choosing by cause.
const std::vector<ArgShape> kOrderHead = {
    {"symbol", T::text},        {"coin", T::text},      {"cause", T::text},
    {"value", T::money},        {"entryLimit", T::money}, {"resulting", T::money},
    {"positionLimit", T::money},
};
// The same head for position-leg messages. Both value kinds and both limits are listed, because
// the cause "position" or "entry" decides which of them a message holds, and the other limit
// appears only when the leg is over both.
const std::vector<ArgShape> kPositionHead = {
    {"symbol", T::text},     {"coin", T::text},        {"cause", T::text},        {"value", T::money},
    {"entryValue", T::money}, {"positionLimit", T::money}, {"entryLimit", T::money},
};

// Copies the shared head and appends the id's own values after it, so the head always comes first.
// For orderShrunk, the 7 head shapes plus newValue, newQty and oldQty give 10 shapes. The head is
// taken by reference because several entries reuse it.
std::vector<ArgShape> joined(const std::vector<ArgShape>& head, std::vector<ArgShape> tail) {
    std::vector<ArgShape> all = head;
    all.insert(all.end(), tail.begin(), tail.end());
    return all;
}

// Shared by the retCode refusals: the exchange's code as an integer and its words as text.
const std::vector<ArgShape> kRetCode = {{"retCode", T::integer}, {"text", T::text}};
const std::vector<ArgShape> kFailure = {{"failure", T::message}};
// Ids with no values map to this empty list, which is not the same as the null that argShapesOf
// returns for an id absent from the table.
const std::vector<ArgShape> kNone = {};

// A function-local static, built once on the first call with thread-safe initialisation by the
// language's rules. Its keys are views of the msg constants, which are constexpr literals and live
// for the whole program.
const std::map<std::string_view, std::vector<ArgShape>>& catalogue() {
    // If a key were repeated in this list, only its first entry would be kept, because the map's
    // list constructor ignores later duplicates. linkLost and linkRestored declare repeats and
    // over, although a message holds them only once an outage has been counted.
    static const std::map<std::string_view, std::vector<ArgShape>> table = {
        {msg::orderShrunk, joined(kOrderHead, {{"newValue", T::money}, {"newQty", T::quantity}, {"oldQty", T::quantity}})},
        {msg::orderCancelled, joined(kOrderHead, {{"rest", T::quantity}})},
        {msg::orderCancelledBelowMinLot, joined(kOrderHead, {{"minLot", T::quantity}, {"rest", T::quantity}})},
        {msg::orderCancelledAlreadyFilled, joined(kOrderHead, {{"filled", T::quantity}, {"rest", T::quantity}})},
        {msg::positionReduced, joined(kPositionHead, {{"cutValue", T::money}, {"cut", T::quantity}})},
        {msg::positionReducedAtMinLot, joined(kPositionHead, {{"cutValue", T::money}, {"cut", T::quantity}})},
        {msg::positionClosedWhole,
         joined(kPositionHead, {{"minLot", T::quantity}, {"cutValue", T::money}, {"cut", T::quantity}})},

        {msg::skipPositionNoValue, {{"symbol", T::text}}},
        {msg::skipPositionWithinTolerance,
         {{"symbol", T::text}, {"value", T::money}, {"tolerance", T::percent}, {"positionLimit", T::money}}},
        {msg::skipEntryWithinTolerance,
         {{"symbol", T::text}, {"entryValue", T::money}, {"tolerance", T::percent}, {"entryLimit", T::money}}},
        {msg::skipPositionNoRules, {{"symbol", T::text}}},
        {msg::skipOrderReduces, {{"orderId", T::text}, {"symbol", T::text}}},
        {msg::skipOrderNoPrice, {{"orderId", T::text}, {"symbol", T::text}}},
        {msg::skipOrderWithinTolerance,
         {{"orderId", T::text}, {"symbol", T::text}, {"value", T::money}, {"tolerance", T::percent}}},
        {msg::skipOrderNoRules, {{"symbol", T::text}, {"orderId", T::text}}},

        {msg::actionFailed, {{"action", T::message}, {"reason", T::message}}},
        {msg::actionOutcomeUnknown, {{"action", T::message}, {"reason", T::message}}},
        {msg::actionFilledFirst, {{"action", T::message}}},
        {msg::actionThrew, {{"symbol", T::text}, {"failure", T::message}}},
        {msg::engineFailed, kFailure},
        {msg::connectFailed, kFailure},
        {msg::pollFailed, kFailure},
        {msg::positionStreamFailed, kFailure},
        {msg::orderStreamFailed, kFailure},
        {msg::statusStreamFailed, kFailure},
        {msg::accountChanged, kNone},
        {msg::limitsUnreadable, {{"maxPositionValue", T::text}, {"maxEntryValue", T::text}, {"maxDailyLoss", T::text}}},
        {msg::keysNotSaved, kFailure},
        {msg::keysReadOnly, kNone},
        {msg::keysPermissionsMissing, {{"permission", T::text}}},
        {msg::keysAccountGuarded, {{"label", T::text}}},
        {msg::exchangeRefused, kNone},
        {msg::linkLost, {{"failure", T::message}, {"repeats", T::integer}, {"over", T::duration}}},
        {msg::linkRestored, {{"downFor", T::duration}, {"repeats", T::integer}, {"over", T::duration}}},

        {msg::restrictionStarted, {{"reason", T::text}, {"until", T::integer}, {"today", T::money}, {"limit", T::money}}},
        {msg::restrictionExtended, {{"reason", T::text}, {"until", T::integer}, {"today", T::money}, {"limit", T::money}}},
        {msg::restrictionEnded, {{"reason", T::text}}},
        {msg::restrictionLeftRunning, {{"reason", T::text}, {"until", T::integer}}},
        {msg::restrictionOrderCancelled,
         {{"symbol", T::text}, {"coin", T::text}, {"orderId", T::text}, {"rest", T::quantity}}},
        {msg::restrictionLegCut,
         {{"symbol", T::text}, {"coin", T::text}, {"size", T::quantity}, {"base", T::quantity}, {"cut", T::quantity}}},
        {msg::dailyLossWarning, {{"percent", T::integer}, {"today", T::money}, {"limit", T::money}}},
        {msg::limitsPendingApplied, kNone},

        {msg::text, {{"text", T::text}}},
        {msg::failureUnknown, kNone},
        {msg::failureExchange, {{"error", T::message}, {"path", T::text}}},
        {msg::failureSecretStore, {{"detail", T::text}}},

        {msg::exchangeKeyNotFound, kRetCode},
        {msg::exchangeSecretMismatch, kRetCode},
        {msg::exchangePermissionMissing, {{"retCode", T::integer}, {"text", T::text}, {"permission", T::text}}},
        {msg::exchangeIpNotAllowed, kRetCode},
        {msg::exchangeKeyExpired, kRetCode},
        {msg::exchangeClockOutOfSync, kRetCode},
        {msg::exchangeRateLimited, {{"retCode", T::integer}, {"httpStatus", T::integer}, {"text", T::text}}},
        {msg::exchangeRefusal, kRetCode},
        {msg::exchangeSiteRefusesAddress, {{"httpStatus", T::integer}, {"text", T::text}}},
        {msg::exchangeHttpError, {{"httpStatus", T::integer}, {"text", T::text}}},
        {msg::exchangeRedirect, {{"target", T::text}}},
        {msg::exchangeAuthFailure, {{"error", T::message}}},
        {msg::exchangeNoKey, kNone},
        {msg::exchangeClientClosed, kNone},
        {msg::exchangeTimeout, {{"timeout", T::duration}}},
        {msg::exchangeAnswerTooLarge, {{"mebibytes", T::integer}}},
        {msg::exchangeAnswerTooDeep, {{"depth", T::integer}}},
        {msg::exchangeBadAnswer, kNone},
        {msg::exchangeTooManyPages, {{"pages", T::integer}}},
        {msg::exchangeKeyCheckFailed, kNone},
        {msg::exchangeAmendNotSmaller, kNone},
        {msg::streamLoginRefused, {{"text", T::text}}},
        {msg::streamSubscribeRefused, {{"text", T::text}}},
        {msg::streamFailed, kFailure},
        {msg::streamConnectTimeout, {{"timeout", T::duration}}},
        {msg::streamClosedByExchange, kNone},
        {msg::streamLoginUnanswered, kNone},
        {msg::streamSilent, kNone},
    };
    return table;
}

}  // namespace

// The pointer refers into the static map, which is never changed after it is built, so it stays
// valid for the rest of the program. It is null for any id the table does not hold.
const std::vector<ArgShape>* argShapesOf(std::string_view code) {
    const auto& table = catalogue();
    const auto it = table.find(code);
    return it == table.end() ? nullptr : &it->second;
}

// The ids come out in the map's order, sorted by their bytes, not in the order they are listed in
// the table.
std::vector<std::string_view> knownMessageCodes() {
    std::vector<std::string_view> codes;
    for (const auto& [code, _] : catalogue()) codes.push_back(code);
    return codes;
}

// The result renders through the text renderer as the words themselves: plainText("timeout") shows
// as "timeout".
Message plainText(std::string text) {
    Message m{std::string(msg::text)};
    m.withText("text", std::move(text));
    return m;
}

}  // namespace veltrane
