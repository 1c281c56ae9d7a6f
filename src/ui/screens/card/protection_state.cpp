#include "ui/screens/card/protection_state.h"

#include <array>
#include <string_view>

#include "app_state/data_age.h"
#include "ui/screens/card/card_rules.h"
#include "domain/messages/message_catalogue.h"

namespace veltrane::ui {

namespace {

// The exchange's answers that refuse the key itself; a retry with the same key gets the same.
bool refusesKey(const Message& m, int depth = 0) {
    // The array size must match the number of codes listed.
    static constexpr std::array<std::string_view, 7> kRefusals = {
        msg::exchangeKeyNotFound, msg::exchangeSecretMismatch, msg::exchangePermissionMissing,
        msg::exchangeIpNotAllowed, msg::exchangeKeyExpired,    msg::exchangeAuthFailure,
        msg::streamLoginRefused,
    };
    for (std::string_view code : kRefusals) {
        if (m.code == code) return true;
    }
    // A failure wrapped in what was being done ("connect.failed" with its reason): look inside.
    if (depth >= 4) return false;
    for (const MessageArg& arg : m.args) {
        if (arg.nested && refusesKey(*arg.nested, depth + 1)) return true;
    }
    return false;
}

// An empty error string counts as no error.
bool hasErrorText(const AccountView& view) { return view.lastError && !view.lastError->empty(); }

QString errorTextOf(const L& texts, const AccountView& view, ProtectionText text) {
    const char* id = protectionTextId(text);
    // Only errorMessage fills %1, with the last error's own words.
    if (text == ProtectionText::errorMessage) return texts.text(id).arg(lastErrorText(texts, view));
    return texts.text(id);
}

// The short phrase of a link that is not live.
QString reasonOf(const L& texts, DataLink link) {
    switch (link) {
        case DataLink::noKeys: return texts.text(QT_TRID_NOOP("protWhyNoKeys"));
        case DataLink::keyRefused: return texts.text(QT_TRID_NOOP("protWhyKeyRefused"));
        case DataLink::failing: return texts.text(QT_TRID_NOOP("protWhyFailing"));
        case DataLink::connecting: return texts.text(QT_TRID_NOOP("protWhyNotConnected"));
        case DataLink::blind: return texts.text(QT_TRID_NOOP("protWhyBlind"));
        case DataLink::stale: return texts.text(QT_TRID_NOOP("protWhyStale"));
        case DataLink::live: break;
    }
    // live, and any value outside the enum, give an empty string.
    return {};
}

}  // namespace

// A refusal is looked for only in the structured error; without lastErrorData the key is never
// treated as refused.
bool keyRefused(const AccountView& view) { return view.lastErrorData && refusesKey(*view.lastErrorData); }

DataLink dataLinkOf(const AccountView& view, Timestamp now) {
    // The order sets the priority: no credentials outranks a refused key, and any recorded error
    // or error connection outranks staleness.
    if (!view.hasCredentials) return DataLink::noKeys;
    if (keyRefused(view)) return DataLink::keyRefused;
    if (hasErrorText(view) || view.connection == ConnectionState::error) return DataLink::failing;
    const bool stale = isDataStale(view.lastSyncAt, now);
    // When not connected, stale data outranks a plain connecting.
    if (view.connection != ConnectionState::connected) return stale ? DataLink::stale : DataLink::connecting;
    // Connected, but the exchange has never answered.
    if (!view.lastSyncAt) return DataLink::blind;
    return stale ? DataLink::stale : DataLink::live;
}

ProtectionStateOf protectionStateOf(const AccountView& view, const ProtectionContext& context) {
    using S = ProtectionState;
    using T = ProtectionText;
    const T errorText = hasErrorText(view) ? T::errorMessage : T::error;
    // A problem the user must act on outranks everything, as it did before the link was judged.
    if (view.hasCredentials && keyRefused(view)) return {S::blind, errorText, Tone::negative};
    // Because the refusal test needs credentials, a recorded error without credentials still
    // reports failing here, ahead of noKeys.
    if (hasErrorText(view) || view.connection == ConnectionState::error) return {S::failing, errorText, Tone::negative};
    if (!view.hasCredentials) return {S::noKeys, T::noKeys, Tone::muted};
    // The switch is checked before the limits, so an account switched off and with no limit set
    // reads switchOff.
    if (!view.limits.enabled) return {S::limitsOff, T::switchOff, Tone::muted};
    if (!view.limits.isConfigured()) return {S::limitsOff, T::noLimits, Tone::muted};
    // The checks above have already returned for noKeys, keyRefused and failing, so only
    // connecting, blind, stale and live are left to this switch.
    switch (dataLinkOf(view, context.now)) {
        case DataLink::connecting:
            // The same state uses two texts: actively connecting, or connected to nothing.
            return {S::connecting, view.connection == ConnectionState::connecting ? T::connecting : T::disconnected,
                    Tone::muted};
        case DataLink::blind: return {S::blind, T::blind, Tone::warning};
        case DataLink::stale: return {S::stale, T::stale, Tone::warning};
        case DataLink::live:
            // An unsupported version outranks a restriction: a restricted account under such a
            // version reads unreliable.
            if (context.versionUnsupported) return {S::unreliable, T::unreliable, Tone::warning};
            if (day::isRestricted(view.day, context.now)) return {S::restricted, T::restricted, Tone::warning};
            return {S::protecting, T::protecting, Tone::positive};
        case DataLink::noKeys:
        case DataLink::keyRefused:
        case DataLink::failing: break;  // decided above
    }
    // Reached only for a link value outside the enum.
    return {S::failing, errorText, Tone::negative};
}

ProtectionStateInfo protectionStateInfo(const L& texts, const AccountView& view, const ProtectionContext& context) {
    const ProtectionStateOf of = protectionStateOf(view, context);
    return {of.state, of.tone, errorTextOf(texts, view, of.text)};
}

const char* protectionTextId(ProtectionText text) {
    switch (text) {
        case ProtectionText::protecting: return "protProtecting";
        case ProtectionText::unreliable: return "protUnreliable";
        case ProtectionText::switchOff: return "protSwitchOff";
        case ProtectionText::noLimits: return "protNoLimits";
        case ProtectionText::noKeys: return "protNoKeys";
        case ProtectionText::errorMessage: return "errorPrefix";
        case ProtectionText::error: return "protError";
        case ProtectionText::connecting: return "protConnecting";
        case ProtectionText::disconnected: return "protDisconnected";
        case ProtectionText::blind: return "protBlind";
        case ProtectionText::stale: return "protStale";
        case ProtectionText::restricted: return "protRestricted";
    }
    // Fallback for a value outside the enum.
    return "protDisconnected";
}

std::optional<QString> limitStopText(const L& texts, const AccountView& view, const ProtectionContext& context) {
    const ProtectionStateOf of = protectionStateOf(view, context);
    // Wraps a short reason phrase in the "not enforced" line.
    const auto notEnforced = [&](DataLink why) { return texts.limitNotEnforced(reasonOf(texts, why)); };
    switch (of.state) {
        case ProtectionState::protecting:
        // A restricted account still enforces its limits, so it gets no line.
        case ProtectionState::restricted: return std::nullopt;
        case ProtectionState::unreliable: return texts.text(QT_TRID_NOOP("limitUnreliable"));
        // The switch being off and no limit being set both give the same switch-off phrase.
        case ProtectionState::limitsOff: return texts.limitNotEnforced(texts.text(QT_TRID_NOOP("protWhySwitchOff")));
        case ProtectionState::noKeys: return notEnforced(DataLink::noKeys);
        case ProtectionState::connecting: return notEnforced(DataLink::connecting);
        // blind covers both a refused key and no answer yet, so the key is tested again to pick
        // the phrase.
        case ProtectionState::blind: return notEnforced(keyRefused(view) ? DataLink::keyRefused : DataLink::blind);
        case ProtectionState::stale: return notEnforced(DataLink::stale);
        case ProtectionState::failing: return notEnforced(DataLink::failing);
    }
    return notEnforced(DataLink::failing);
}

std::optional<QString> dataBlindReason(const L& texts, const AccountView& view, Timestamp now) {
    const DataLink link = dataLinkOf(view, now);
    if (link == DataLink::live) return std::nullopt;
    return reasonOf(texts, link);
}

}  // namespace veltrane::ui
