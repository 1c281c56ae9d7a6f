#pragma once

#include <string_view>
#include <vector>

#include "domain/messages/message.h"

namespace veltrane {

// Every message id the program writes, with the values each one carries. The ids are stored in
// the journal: never rename one; a changed sentence gets a new id.
namespace msg {

// Engine: what was done to an order. Values: symbol, coin, cause ("entry", "raisesPosition",
// "opensPosition"), value (the entry's USDT value), entryLimit, resulting (the leg after the
// order), positionLimit: those the cause names.
inline constexpr std::string_view orderShrunk = "order.shrunk";                 // newValue, newQty, oldQty
inline constexpr std::string_view orderCancelled = "order.cancelled";           // rest
inline constexpr std::string_view orderCancelledBelowMinLot = "order.cancelledBelowMinLot";  // minLot, rest
inline constexpr std::string_view orderCancelledAlreadyFilled = "order.cancelledAlreadyFilled";  // filled, rest

// Engine: what was done to a position leg. Values: symbol, coin, cause ("position" or "entry");
// for "position" value and positionLimit, for "entry" entryValue and entryLimit; the other limit
// too when the leg is over both.
inline constexpr std::string_view positionReduced = "position.reduced";                // cutValue, cut
inline constexpr std::string_view positionReducedAtMinLot = "position.reducedAtMinLot";  // cutValue, cut
inline constexpr std::string_view positionClosedWhole = "position.closedWhole";        // minLot, cutValue, cut

// Engine: why an item was left alone.
inline constexpr std::string_view skipPositionNoValue = "skip.positionNoValue";                  // symbol
inline constexpr std::string_view skipPositionWithinTolerance = "skip.positionWithinTolerance";  // symbol, value, tolerance, positionLimit
inline constexpr std::string_view skipEntryWithinTolerance = "skip.entryWithinTolerance";        // symbol, entryValue, tolerance, entryLimit
inline constexpr std::string_view skipPositionNoRules = "skip.positionNoRules";                  // symbol
inline constexpr std::string_view skipOrderReduces = "skip.orderReduces";                        // orderId, symbol
inline constexpr std::string_view skipOrderNoPrice = "skip.orderNoPrice";                        // orderId, symbol
inline constexpr std::string_view skipOrderWithinTolerance = "skip.orderWithinTolerance";        // orderId, symbol, value, tolerance
inline constexpr std::string_view skipOrderNoRules = "skip.orderNoRules";                        // symbol, orderId

// Runtime: how an engine action ended, when not done. "action" is the engine's message.
inline constexpr std::string_view actionFailed = "action.failed";                  // action, reason
inline constexpr std::string_view actionOutcomeUnknown = "action.outcomeUnknown";  // action, reason
inline constexpr std::string_view actionFilledFirst = "action.filledFirst";        // action
inline constexpr std::string_view actionThrew = "action.threw";                    // symbol, failure
inline constexpr std::string_view engineFailed = "engine.failed";                  // failure
inline constexpr std::string_view connectFailed = "connect.failed";                // failure
inline constexpr std::string_view pollFailed = "poll.failed";                      // failure
inline constexpr std::string_view positionStreamFailed = "stream.positionsFailed";  // failure
inline constexpr std::string_view orderStreamFailed = "stream.ordersFailed";        // failure
inline constexpr std::string_view statusStreamFailed = "stream.statusFailed";       // failure
inline constexpr std::string_view accountChanged = "account.changed";
// Stored limits that are not numbers; one text value per unreadable limit, named by its key
// (maxEntryValue, maxPositionValue), in stored order.
inline constexpr std::string_view limitsUnreadable = "limits.unreadable";
inline constexpr std::string_view keysNotSaved = "keys.notSaved";  // failure
inline constexpr std::string_view exchangeRefused = "exchange.refused";  // a refusal that gave no reason
// Runtime: the account's link to the exchange, journaled once per outage. The first failure makes
// the "lost" line; later failures of the same outage only count: "repeats" failures in all (the
// first included) over "over" milliseconds, from the second failure on. The stored "lost" line
// keeps the values it was written with; the "restored" line carries the count, and restoring the
// history puts it back on the "lost" line before it.
inline constexpr std::string_view linkLost = "link.lost";          // failure; repeats, over once counted
inline constexpr std::string_view linkRestored = "link.restored";  // downFor (duration); repeats, over when counted

// Runtime: "restricted until the day resets". reason "dailyLoss" or "break"; until: the end as
// milliseconds since the epoch (shown as UTC date and time); today and limit: the day's result
// and the daily loss limit, with a loss.
inline constexpr std::string_view restrictionStarted = "restriction.started";    // reason, until; today, limit
inline constexpr std::string_view restrictionExtended = "restriction.extended";  // reason, until; today, limit
inline constexpr std::string_view restrictionEnded = "restriction.ended";        // reason
inline constexpr std::string_view restrictionLeftRunning = "restriction.leftRunning";  // reason, until: closed while restricted
inline constexpr std::string_view restrictionOrderCancelled = "restriction.orderCancelled";  // symbol, coin, orderId, rest
inline constexpr std::string_view restrictionLegCut = "restriction.legCut";      // symbol, coin, size, base, cut
inline constexpr std::string_view dailyLossWarning = "dailyLoss.warning";        // percent (50 or 80); today, limit
inline constexpr std::string_view limitsPendingApplied = "limits.pendingApplied";

// A caught failure.
inline constexpr std::string_view text = "text";                              // text: words held as they are
inline constexpr std::string_view failureUnknown = "failure.unknown";
inline constexpr std::string_view failureExchange = "failure.exchange";       // error, path
inline constexpr std::string_view failureSecretStore = "failure.secretStore";  // detail

// The exchange adapter. Refusals with a retCode carry retCode and text (the exchange's words).
inline constexpr std::string_view exchangeKeyNotFound = "exchange.keyNotFound";            // 10003: key unknown, or another site's
inline constexpr std::string_view exchangeSecretMismatch = "exchange.secretMismatch";      // 10004
inline constexpr std::string_view exchangePermissionMissing = "exchange.permissionMissing";  // 10005; permission ("Orders", "Positions") when known
inline constexpr std::string_view exchangeIpNotAllowed = "exchange.ipNotAllowed";          // 10010
inline constexpr std::string_view exchangeKeyExpired = "exchange.keyExpired";              // 33004
inline constexpr std::string_view exchangeClockOutOfSync = "exchange.clockOutOfSync";      // 10002: clock resynced, retried
inline constexpr std::string_view exchangeRateLimited = "exchange.rateLimited";            // 10006 (retCode, text) or HTTP 429 (httpStatus, text = body): retried
inline constexpr std::string_view exchangeRefusal = "exchange.refusal";                    // any other retCode
inline constexpr std::string_view exchangeSiteRefusesAddress = "exchange.siteRefusesAddress";  // HTTP 403; httpStatus, text = body
inline constexpr std::string_view exchangeHttpError = "exchange.httpError";                // httpStatus, text = body (clipped) when any
inline constexpr std::string_view exchangeRedirect = "exchange.redirect";                  // target
inline constexpr std::string_view exchangeAuthFailure = "exchange.authFailure";            // error: a key failure without a retCode
inline constexpr std::string_view exchangeNoKey = "exchange.noKey";
inline constexpr std::string_view exchangeClientClosed = "exchange.clientClosed";
inline constexpr std::string_view exchangeTimeout = "exchange.timeout";                    // timeout (duration)
inline constexpr std::string_view exchangeAnswerTooLarge = "exchange.answerTooLarge";      // mebibytes
inline constexpr std::string_view exchangeAnswerTooDeep = "exchange.answerTooDeep";        // depth
inline constexpr std::string_view exchangeBadAnswer = "exchange.badAnswer";
inline constexpr std::string_view exchangeTooManyPages = "exchange.tooManyPages";          // pages
inline constexpr std::string_view exchangeKeyCheckFailed = "exchange.keyCheckFailed";
inline constexpr std::string_view exchangeAmendNotSmaller = "exchange.amendNotSmaller";
inline constexpr std::string_view streamLoginRefused = "stream.loginRefused";              // text
inline constexpr std::string_view streamSubscribeRefused = "stream.subscribeRefused";      // text
inline constexpr std::string_view streamFailed = "stream.failed";                          // failure
inline constexpr std::string_view streamConnectTimeout = "stream.connectTimeout";          // timeout (duration)
inline constexpr std::string_view streamClosedByExchange = "stream.closedByExchange";
inline constexpr std::string_view streamLoginUnanswered = "stream.loginUnanswered";
inline constexpr std::string_view streamSilent = "stream.silent";

}  // namespace msg

struct ArgShape {
    std::string_view name;
    ArgType type;
};

// The values an id declares, in the order its producers add them; none for an unknown id.
const std::vector<ArgShape>* argShapesOf(std::string_view code);
// Every id this version knows.
std::vector<std::string_view> knownMessageCodes();

// A message holding a text as it is (a foreign failure's words).
Message plainText(std::string text);

}  // namespace veltrane
