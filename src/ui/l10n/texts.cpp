/*
 * Loads one compiled Qt catalogue per interface language and serves its texts by message id.
 * lookupL canonicalises a locale and checks that it names a known language. On the first request
 * for a language it builds an L around a translator from loadCatalogue and caches it for the rest
 * of the run. Every L method funnels into _lookup, which asks the translator in the empty context;
 * text() and plural() fall back to the id itself when nothing is found, and plural() also fills in
 * %n. The typed accessors only pick an id and fill its %1..%k with QString::arg, while kTextKeys
 * records each id's parameter count and plural flag.
 */
#include "ui/l10n/texts.h"

#include <map>
#include <stdexcept>

#include <QTranslator>

#include "ui/l10n/app_language.h"
#include "ui/l10n/phrase_breaks.h"

namespace veltrane::ui {

// Each entry gives an id, the number of %1..%k markers its text takes, and whether it is reached
// through plural() with %n. For example, cutBody has 1 argument and the plural flag: the count
// goes into %n and the amount into %1. The array's size is fixed by kTextKeyCount, so an extra
// entry added without raising that constant stops the build. The streak message ids are listed
// here too, each with no parameters, matching how streakMessageOf reads them through text().
const std::array<TextKey, kTextKeyCount> kTextKeys = {{
    TextKey{"accountAdd", 0, false},
    TextKey{"accountMenu", 0, false},
    TextKey{"accountNameLabel", 0, false},
    TextKey{"accountRemove", 0, false},
    TextKey{"accountRemoveBody", 0, false},
    TextKey{"accountRemoveTitle", 1, false},
    TextKey{"accountRename", 0, false},
    TextKey{"accountRenameTitle", 0, false},
    TextKey{"accountsCount", 0, true},
    TextKey{"noAccounts", 0, false},
    TextKey{"noAccountsHint", 0, false},
    TextKey{"backToAccounts", 0, false},
    TextKey{"badgeDemo", 0, false},
    TextKey{"badgeReal", 0, false},
    TextKey{"equity", 0, false},
    TextKey{"usdt", 0, false},
    TextKey{"statusNoAccounts", 0, false},
    TextKey{"streakSidebarLabel", 0, false},
    TextKey{"apiTitle", 0, false},
    TextKey{"apiKey", 0, false},
    TextKey{"apiSecret", 0, false},
    TextKey{"apiDemo", 0, false},
    TextKey{"apiDemoHint", 0, false},
    TextKey{"apiTest", 0, false},
    TextKey{"apiClear", 0, false},
    TextKey{"apiConfigured", 0, false},
    TextKey{"apiNotConfigured", 0, false},
    TextKey{"apiFailed", 0, false},
    TextKey{"apiSecurityNote", 1, false},
    TextKey{"siteLabel", 0, false},
    TextKey{"siteHint", 0, false},
    TextKey{"siteGlobal", 0, false},
    TextKey{"siteGlobalAlt", 0, false},
    TextKey{"siteNetherlands", 0, false},
    TextKey{"siteTurkey", 0, false},
    TextKey{"siteKazakhstan", 0, false},
    TextKey{"siteGeorgia", 0, false},
    TextKey{"siteUae", 0, false},
    TextKey{"siteIndonesia", 0, false},
    TextKey{"siteOther", 0, false},
    TextKey{"siteRestLabel", 0, false},
    TextKey{"siteStreamLabel", 0, false},
    TextKey{"siteUse", 0, false},
    TextKey{"siteRestInvalid", 0, false},
    TextKey{"siteRestInsecure", 0, false},
    TextKey{"siteStreamInvalid", 0, false},
    TextKey{"siteStreamInsecure", 0, false},
    TextKey{"siteInUse", 1, false},
    TextKey{"siteTestBlocked", 0, false},
    TextKey{"protectionTitle", 0, false},
    TextKey{"maxPositionValue", 0, false},
    TextKey{"maxPositionHint", 0, false},
    TextKey{"maxEntryValue", 0, false},
    TextKey{"maxEntryHint", 0, false},
    TextKey{"limitActive", 0, false},
    TextKey{"limitDisabled", 0, false},
    TextKey{"limitOf", 1, false},
    TextKey{"ofLimit", 0, false},
    TextKey{"usageOfLimit", 2, false},
    TextKey{"worstUsage", 0, false},
    TextKey{"limitScope", 0, false},
    TextKey{"basisHintNotional", 2, false},
    TextKey{"limitsApply", 0, false},
    TextKey{"limitsCancel", 0, false},
    TextKey{"limitsDirty", 0, false},
    TextKey{"limitsDirtyHint", 0, false},
    TextKey{"limitsNotApplied", 0, false},
    TextKey{"cutTitle", 0, false},
    TextKey{"cutBody", 1, true},
    TextKey{"cutTail", 0, false},
    TextKey{"cutTitleOrders", 0, false},
    TextKey{"cutConfirmLegs", 0, true},
    TextKey{"cutConfirmOrders", 0, true},
    TextKey{"cutLineLong", 2, false},
    TextKey{"cutLineShort", 2, false},
    TextKey{"cutLineBuyCancelled", 1, false},
    TextKey{"cutLineSellCancelled", 1, false},
    TextKey{"cutLineBuyShrunk", 2, false},
    TextKey{"cutLineSellShrunk", 2, false},
    TextKey{"limitBelowSmallest", 0, false},
    TextKey{"limitBelowAnyOrder", 0, false},
    TextKey{"cutLowLimitTitle", 0, false},
    TextKey{"cutLowLimitLine", 0, false},
    TextKey{"cutLowLimitOrderLine", 1, false},
    TextKey{"applyAnyway", 0, false},
    TextKey{"protectionBlockedCredentials", 0, false},
    TextKey{"protectionBlockedHint", 0, false},
    TextKey{"protectionOpenKeys", 0, false},
    TextKey{"protProtecting", 0, false},
    TextKey{"protConnecting", 0, false},
    TextKey{"protDisconnected", 0, false},
    TextKey{"protError", 0, false},
    TextKey{"protNoKeys", 0, false},
    TextKey{"protNoLimits", 0, false},
    TextKey{"protSwitchOff", 0, false},
    TextKey{"statusProtectionOn", 0, false},
    TextKey{"statusProtectionPartial", 2, false},
    TextKey{"statusProtectionFailed", 0, false},
    TextKey{"protUnreliable", 0, false},
    TextKey{"protBlind", 0, false},
    TextKey{"protStale", 0, false},
    TextKey{"protRestricted", 0, false},
    TextKey{"restrictedEnd", 2, false},
    TextKey{"restrictedChip", 2, false},
    TextKey{"restrictedShort", 1, false},
    TextKey{"restrictedAccounts", 0, true},
    TextKey{"restrictedByLoss", 0, false},
    TextKey{"restrictedByBreak", 0, false},
    TextKey{"countdownHours", 2, false},
    TextKey{"countdownMinutes", 1, false},
    TextKey{"countdownUnderMinute", 0, false},
    TextKey{"dailyLossLimit", 0, false},
    TextKey{"dailyLossHint", 0, false},
    TextKey{"dayGaugeTitle", 0, false},
    TextKey{"dayGauge", 4, false},
    TextKey{"dayGaugeUnknown", 1, false},
    TextKey{"dayGaugeNotYet", 0, false},
    TextKey{"limitPending", 1, false},
    TextKey{"limitPendingOff", 0, false},
    TextKey{"loosenWhileRestricted", 0, false},
    TextKey{"takeBreak", 0, false},
    TextKey{"breakTitle", 0, false},
    TextKey{"breakBody", 0, false},
    TextKey{"breakOneHour", 0, false},
    TextKey{"breakFourHours", 0, false},
    TextKey{"breakUntilReset", 1, false},
    TextKey{"breakCannotUndo", 0, false},
    TextKey{"breakConfirm", 0, false},
    TextKey{"noticeDailyLoss", 1, false},
    TextKey{"noticeRestricted", 1, false},
    TextKey{"noticeRestrictionEnded", 1, false},
    TextKey{"protWhyNoKeys", 0, false},
    TextKey{"protWhyKeyRefused", 0, false},
    TextKey{"protWhyFailing", 0, false},
    TextKey{"protWhyNotConnected", 0, false},
    TextKey{"protWhyBlind", 0, false},
    TextKey{"protWhyStale", 0, false},
    TextKey{"limitUnreliable", 0, false},
    TextKey{"protWhySwitchOff", 0, false},
    TextKey{"limitNotEnforced", 1, false},
    TextKey{"positionsNotVisible", 1, false},
    TextKey{"ordersNotVisible", 1, false},
    TextKey{"lastSeenAt", 1, false},
    TextKey{"statusProtectionUnreliable", 0, false},
    TextKey{"statusProtectionNone", 1, false},
    TextKey{"positionsTitle", 0, false},
    TextKey{"ordersTitle", 0, false},
    TextKey{"eventsTitle", 0, false},
    TextKey{"colSymbol", 0, false},
    TextKey{"colSize", 0, false},
    TextKey{"colPrice", 0, false},
    TextKey{"colValue", 0, false},
    TextKey{"colPnl", 0, false},
    TextKey{"sideLong", 0, false},
    TextKey{"sideShort", 0, false},
    TextKey{"sideBuy", 0, false},
    TextKey{"sideSell", 0, false},
    TextKey{"orderFilled", 0, false},
    TextKey{"orderMarket", 0, false},
    TextKey{"orderOverLimit", 0, false},
    TextKey{"orderOverLimitOf", 1, false},
    TextKey{"reduceOnly", 0, false},
    TextKey{"reduceOnlyHint", 0, false},
    TextKey{"noPositions", 0, false},
    TextKey{"noPositionsHint", 0, false},
    TextKey{"noOrders", 0, false},
    TextKey{"noOrdersHint", 0, false},
    TextKey{"noEvents", 0, false},
    TextKey{"noEventsHint", 0, false},
    TextKey{"eventAccountChanged", 0, false},
    TextKey{"staleFor", 1, false},
    TextKey{"staleTooltip", 1, false},
    TextKey{"legOverLimit", 0, false},
    TextKey{"legOverLimitCutting", 0, false},
    TextKey{"cardUpdatedAt", 1, false},
    TextKey{"cardNotUpdated", 0, false},
    TextKey{"secondsShort", 1, false},
    TextKey{"minutesShort", 1, false},
    TextKey{"hoursMore", 0, false},
    TextKey{"errorPrefix", 1, false},
    TextKey{"retry", 0, false},
    TextKey{"settingsTitle", 0, false},
    TextKey{"appearanceSection", 0, false},
    TextKey{"theme", 0, false},
    TextKey{"themeSystem", 0, false},
    TextKey{"themeLight", 0, false},
    TextKey{"themeDark", 0, false},
    TextKey{"language", 0, false},
    TextKey{"languageSystem", 0, false},
    TextKey{"languageMachine", 0, false},
    TextKey{"languageMachineNote", 0, false},
    TextKey{"systemSection", 0, false},
    TextKey{"autoStart", 0, false},
    TextKey{"autoStartHint", 0, false},
    TextKey{"autoStartUnavailable", 0, false},
    TextKey{"minimizeToTray", 0, false},
    TextKey{"minimizeToTrayHint", 0, false},
    TextKey{"save", 0, false},
    TextKey{"cancel", 0, false},
    TextKey{"streakHeadline", 0, true},
    TextKey{"streakBrokenHeadline", 0, false},
    TextKey{"streakPausedHeadline", 0, false},
    TextKey{"streakPausedNote", 0, false},
    TextKey{"streakBest", 0, true},
    TextKey{"streakDaysShort", 0, true},
    TextKey{"msFirstDay", 0, false},
    TextKey{"msThree", 0, false},
    TextKey{"msWeek", 0, false},
    TextKey{"msTwoWeeks", 0, false},
    TextKey{"msThreeWeeks", 0, false},
    TextKey{"msMonth", 0, false},
    TextKey{"msTwoMonths", 0, false},
    TextKey{"msHundred", 0, false},
    TextKey{"msHalfYear", 0, false},
    TextKey{"msYear", 0, false},
    TextKey{"recCleanDay", 0, false},
    TextKey{"recRepeatTomorrow", 0, false},
    TextKey{"recHabitStays", 0, false},
    TextKey{"recCameBackWithLimit", 0, false},
    TextKey{"recFirstIsPriciest", 0, false},
    TextKey{"recCountedSeparately", 0, false},
    TextKey{"stdHolding", 0, false},
    TextKey{"stdNoIntervention", 0, false},
    TextKey{"stdCalmBeatsLucky", 0, false},
    TextKey{"stdGrowsQuietly", 0, false},
    TextKey{"stdNotNeeded", 0, false},
    TextKey{"stdSizeUnderControl", 0, false},
    TextKey{"stdYourRules", 0, false},
    TextKey{"stdCeilingUntested", 0, false},
    TextKey{"stdBoringIsGood", 0, false},
    TextKey{"stdNothingHappened", 0, false},
    TextKey{"tipStepAway", 0, false},
    TextKey{"tipWalk", 0, false},
    TextKey{"tipDontRaise", 0, false},
    TextKey{"tipWriteDown", 0, false},
    TextKey{"tipWaterFood", 0, false},
    TextKey{"tipCalmSize", 0, false},
    TextKey{"tipDataNotVerdict", 0, false},
    TextKey{"tipNoRevenge", 0, false},
    TextKey{"tipSleep", 0, false},
    TextKey{"tipSayAloud", 0, false},
    TextKey{"tipPhoneAway", 0, false},
    TextKey{"tipThirdTime", 0, false},
    TextKey{"updateAction", 0, false},
    TextKey{"updateAvailable", 1, false},
    TextKey{"updateNotes", 0, false},
    TextKey{"updateDialogTitle", 0, false},
    TextKey{"updateDialogBody", 0, false},
    TextKey{"updateDialogPositions", 0, true},
    TextKey{"updateDialogOpen", 0, false},
    TextKey{"updateUnsupportedTitle", 0, false},
    TextKey{"updateUnsupportedBody", 1, false},
    TextKey{"saveFailedNotice", 1, false},
    TextKey{"saveFailedUnreadable", 0, false},
    TextKey{"saveFailedFolderMissing", 0, false},
    TextKey{"saveFailedFolderReadOnly", 0, false},
    TextKey{"saveFailedDiskFull", 0, false},
    TextKey{"saveFailedWrite", 0, false},
    TextKey{"msgOrderOverEntry", 3, false},
    TextKey{"msgOrderRaisesPosition", 4, false},
    TextKey{"msgOrderRaisesCutPosition", 4, false},
    TextKey{"msgOrderOpensPosition", 3, false},
    TextKey{"msgOrderShrunk", 3, false},
    TextKey{"msgOrderCancelled", 1, false},
    TextKey{"msgOrderCancelledBelowMinLot", 2, false},
    TextKey{"msgOrderCancelledAlreadyFilled", 2, false},
    TextKey{"msgPositionOverLimit", 3, false},
    TextKey{"msgPositionOverBoth", 4, false},
    TextKey{"msgEntryOverLimit", 3, false},
    TextKey{"msgEntryOverBoth", 4, false},
    TextKey{"msgPositionReduced", 2, false},
    TextKey{"msgPositionReducedAtMinLot", 2, false},
    TextKey{"msgPositionClosedWhole", 3, false},
    TextKey{"msgSkipPositionNoValue", 1, false},
    TextKey{"msgSkipPositionWithinTolerance", 4, false},
    TextKey{"msgSkipEntryWithinTolerance", 4, false},
    TextKey{"msgSkipPositionNoRules", 1, false},
    TextKey{"msgSkipOrderReduces", 2, false},
    TextKey{"msgSkipOrderNoPrice", 2, false},
    TextKey{"msgSkipOrderWithinTolerance", 4, false},
    TextKey{"msgSkipOrderNoRules", 2, false},
    TextKey{"msgActionFailed", 2, false},
    TextKey{"msgActionOutcomeUnknown", 2, false},
    TextKey{"msgActionFilledFirst", 1, false},
    TextKey{"msgEngineFailed", 1, false},
    TextKey{"msgConnectFailed", 1, false},
    TextKey{"msgPollFailed", 1, false},
    TextKey{"msgPositionStreamFailed", 1, false},
    TextKey{"msgOrderStreamFailed", 1, false},
    TextKey{"msgStatusStreamFailed", 1, false},
    TextKey{"msgLimitsUnreadable", 1, false},
    TextKey{"msgKeysNotSaved", 1, false},
    TextKey{"msgKeyReadOnly", 0, false},
    TextKey{"msgKeyPermissionsMissing", 1, false},
    TextKey{"msgAccountGuarded", 1, false},
    TextKey{"msgExchangeRefused", 0, false},
    TextKey{"msgFailureUnknown", 0, false},
    TextKey{"msgFailureSecretStore", 1, false},
    TextKey{"msgKeyNotFound", 0, false},
    TextKey{"msgSecretMismatch", 0, false},
    TextKey{"msgPermissionMissing", 0, false},
    TextKey{"msgIpNotAllowed", 0, false},
    TextKey{"msgKeyExpired", 0, false},
    TextKey{"msgClockOutOfSync", 0, false},
    TextKey{"msgRateLimited", 0, false},
    TextKey{"msgRefusal", 2, false},
    TextKey{"msgSiteRefusesAddress", 0, false},
    TextKey{"msgHttpError", 1, false},
    TextKey{"msgHttpErrorText", 2, false},
    TextKey{"msgRedirect", 1, false},
    TextKey{"msgAuthFailure", 1, false},
    TextKey{"msgNoKey", 0, false},
    TextKey{"msgClientClosed", 0, false},
    TextKey{"msgTimeout", 1, false},
    TextKey{"msgAnswerTooLarge", 1, false},
    TextKey{"msgAnswerTooDeep", 1, false},
    TextKey{"msgBadAnswer", 0, false},
    TextKey{"msgTooManyPages", 1, false},
    TextKey{"msgKeyCheckFailed", 0, false},
    TextKey{"msgAmendNotSmaller", 0, false},
    TextKey{"msgStreamLoginRefused", 1, false},
    TextKey{"msgStreamSubscribeRefused", 1, false},
    TextKey{"msgStreamFailed", 1, false},
    TextKey{"msgStreamConnectTimeout", 1, false},
    TextKey{"msgStreamClosedByExchange", 0, false},
    TextKey{"msgStreamLoginUnanswered", 0, false},
    TextKey{"msgStreamSilent", 0, false},
    TextKey{"trayShow", 0, false},
    TextKey{"trayQuit", 0, false},
    TextKey{"eventsShownOf", 2, false},
    TextKey{"exportJournal", 0, false},
    TextKey{"exportJournalTitle", 0, false},
    TextKey{"exportJournalFailed", 2, false},
    TextKey{"exportJournalPath", 0, false},
    TextKey{"noticeCut", 1, false},
    TextKey{"noticeOrderChanged", 1, false},
    TextKey{"noticeOrdersChanged", 2, false},
    TextKey{"noticeOutcomeUnknown", 1, false},
    TextKey{"noticeProtectionLost", 1, false},
    TextKey{"noticeProtectionRestored", 1, false},
    TextKey{"noticeKeyRefused", 1, false},
    TextKey{"notifyProtection", 0, false},
    TextKey{"notifyProtectionHint", 0, false},
    TextKey{"msgLinkLost", 1, false},
    TextKey{"msgLinkRestored", 1, false},
    TextKey{"msgFailuresRepeated", 2, false},
    TextKey{"msgRestrictionStartedLoss", 3, false},
    TextKey{"msgRestrictionStartedBreak", 1, false},
    TextKey{"msgRestrictionExtendedLoss", 3, false},
    TextKey{"msgRestrictionExtendedBreak", 1, false},
    TextKey{"msgRestrictionEndedLoss", 0, false},
    TextKey{"msgRestrictionEndedBreak", 0, false},
    TextKey{"msgRestrictionLeftRunning", 1, false},
    TextKey{"msgRestrictionOrderCancelled", 3, false},
    TextKey{"msgRestrictionLegCut", 4, false},
    TextKey{"msgDailyLossWarning", 3, false},
    TextKey{"msgLimitsPendingApplied", 0, false},
    TextKey{"maxDailyLoss", 0, false},
}};

namespace {

// The catalogue of a language whose lines would break inside words serves every text with its
// phrases held together; QML's qsTrId and the tables below both read through it, so a label
// shows the same text whichever path filled it.
class PhraseKeepingCatalogue : public QTranslator {
public:
    // Runs the normal QTranslator lookup first and passes only its result through
    // keepPhrasesWhole, so the choice of entry and plural form stays QTranslator's own. Both the
    // application's installed-translator path used by qsTrId and L::_lookup reach this override
    // through the virtual call.
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        return keepPhrasesWhole(QTranslator::translate(context, sourceText, disambiguation, n));
    }
};

// Picks the phrase-keeping subclass when breaksInsideWords(code) holds. The result is held as
// shared_ptr<QTranslator>, but translate still dispatches to the override, so callers never need
// to know which kind they got.
std::shared_ptr<QTranslator> loadCatalogue(const QString& code) {
    auto translator = breaksInsideWords(code) ? std::make_shared<PhraseKeepingCatalogue>()
                                              : std::make_shared<QTranslator>();
    // A Qt resource path built from the code; for example, the code "ru" gives
    // :/i18n/veltrane_ru.qm.
    const QString path = QStringLiteral(":/i18n/veltrane_%1.qm").arg(code);
    // A translator that failed to load would answer every lookup with an empty string, so the
    // failure is turned into an exception here instead of reaching the screen as a screen full of
    // ids.
    if (!translator->load(path)) {
        // The catalogues are compiled into the binary; a missing one is a build fault.
        throw std::runtime_error("Text catalogue missing from the program: " + path.toStdString());
    }
    return translator;
}

}  // namespace

// Copies the cached English table, so it shares that table's translator. The first
// default-constructed L triggers the loading of "en", and any exception from that load propagates
// out of this constructor.
L::L() : L(lookupL(QStringLiteral("en"))) {}

// Private, so only lookupL builds tables; this keeps one translator per language code.
L::L(QString code, std::shared_ptr<QTranslator> translator)
    : _code(std::move(code)), _translator(std::move(translator)) {}

// The string_view need not be null-terminated, so the id is copied into a QByteArray to get a
// terminated C string for translate. A count of -1 asks for the non-plural entry. A missing id
// yields an empty QString, and each caller below decides what to do with it.
QString L::_lookup(std::string_view id, int count) const {
    const QByteArray key(id.data(), static_cast<qsizetype>(id.size()));
    // ID-based catalogues keep every message in the empty context.
    return _translator->translate("", key.constData(), nullptr, count);
}

// The fallback turns a missing entry into its id, so text("retry") shows "retry" on screen.
QString L::text(std::string_view id) const {
    QString out = _lookup(id, -1);
    // An entry whose stored text is empty cannot be told apart from a missing one, so it also
    // shows the id.
    if (out.isEmpty()) return QString::fromUtf8(id.data(), static_cast<qsizetype>(id.size()));
    return out;
}

// Gives no id fallback and no %n substitution: a missing entry comes back empty, and a found one
// keeps %n and %1..%k exactly as stored.
QString L::rawPlural(std::string_view id, int count) const { return _lookup(id, count); }

// The translator picks the form for count by the catalogue's plural rules but returns it with %n
// untouched, so the count is written in here. For a form stored as "%n days" and a count of 7, the
// result is "7 days".
QString L::plural(std::string_view id, int count) const {
    QString out = _lookup(id, count);
    // The id fallback returns before the replacement, so a missing id is shown bare, with no
    // count.
    if (out.isEmpty()) return QString::fromUtf8(id.data(), static_cast<qsizetype>(id.size()));
    // Counts are plain decimal digits whatever the language.
    out.replace(QLatin1String("%n"), QString::number(count));
    return out;
}

// The map is a function-local static, built on the first call and kept until exit. std::map never
// moves its elements on insertion, so every returned reference stays valid after later languages
// are added. The locale is canonicalised before both the check and the cache lookup, so different
// spellings that canonicalise to one code share one entry.
const L& lookupL(const QString& locale) {
    static std::map<QString, L> tables;
    const QString code = canonicalLanguageCode(locale);
    // Unknown languages throw here, before any catalogue is loaded, and the message quotes the
    // locale as given rather than the canonical code.
    if (!languageByCode(code)) {
        throw std::invalid_argument("No text table for locale \"" + locale.toStdString() + "\"");
    }
    auto it = tables.find(code);
    // If loadCatalogue throws, emplace never runs and nothing is cached, so the next call for that
    // code tries the load again.
    if (it == tables.end()) it = tables.emplace(code, L(code, loadCatalogue(code))).first;
    return it->second;
}

// Each accessor names its id once inside QT_TRID_NOOP, which yields the id unchanged, and fills
// the text's %1 with QString::arg. If a translation has no %1, arg returns the text unchanged and
// Qt logs a warning at run time.
QString L::accountRemoveTitle(const QString& name) const { return text(QT_TRID_NOOP("accountRemoveTitle")).arg(name); }
// A count-selected text: plural picks the form and writes the number into %n, and no arg follows,
// matching its zero argCount.
QString L::accountsCount(int count) const { return plural(QT_TRID_N_NOOP("accountsCount"), count); }
QString L::noAccounts() const { return text(QT_TRID_NOOP("noAccounts")); }
QString L::equity() const { return text(QT_TRID_NOOP("equity")); }
QString L::usdt() const { return text(QT_TRID_NOOP("usdt")); }
QString L::statusNoAccounts() const { return text(QT_TRID_NOOP("statusNoAccounts")); }
QString L::apiDemoHint() const { return text(QT_TRID_NOOP("apiDemoHint")); }
QString L::limitOf(const QString& amount) const { return text(QT_TRID_NOOP("limitOf")).arg(amount); }
QString L::ofLimit() const { return text(QT_TRID_NOOP("ofLimit")); }
// The two-argument arg fills %1 and %2 in a single pass, so a percent string that itself contains
// "%2" is not overwritten by the amount. A translation may also place %2 before %1 to follow its
// own word order.
QString L::usageOfLimit(const QString& percent, const QString& amount) const { return text(QT_TRID_NOOP("usageOfLimit")).arg(percent, amount); }
QString L::basisHintNotional(const QString& limit, const QString& own) const { return text(QT_TRID_NOOP("basisHintNotional")).arg(limit, own); }
// %n is replaced inside plural before arg runs, so the amount fills %1. The count both selects the
// form and appears as digits.
QString L::cutBody(int count, const QString& amount) const { return plural(QT_TRID_N_NOOP("cutBody"), count).arg(amount); }
QString L::protProtecting() const { return text(QT_TRID_NOOP("protProtecting")); }
QString L::protConnecting() const { return text(QT_TRID_NOOP("protConnecting")); }
QString L::protDisconnected() const { return text(QT_TRID_NOOP("protDisconnected")); }
QString L::protError() const { return text(QT_TRID_NOOP("protError")); }
QString L::protNoKeys() const { return text(QT_TRID_NOOP("protNoKeys")); }
QString L::protNoLimits() const { return text(QT_TRID_NOOP("protNoLimits")); }
QString L::protSwitchOff() const { return text(QT_TRID_NOOP("protSwitchOff")); }
QString L::statusProtectionOn() const { return text(QT_TRID_NOOP("statusProtectionOn")); }
// Counts go through QString::number, which gives plain digits with no locale grouping. For
// example, 3 and 5 become "3" and "5" for %1 and %2, and 1234 stays "1234".
QString L::statusProtectionPartial(int protectedCount, int totalCount) const { return text(QT_TRID_NOOP("statusProtectionPartial")).arg(QString::number(protectedCount), QString::number(totalCount)); }
QString L::statusProtectionFailed() const { return text(QT_TRID_NOOP("statusProtectionFailed")); }
// The why argument is inserted verbatim into %1; nothing here translates it.
QString L::limitNotEnforced(const QString& why) const { return text(QT_TRID_NOOP("limitNotEnforced")).arg(why); }
QString L::positionsNotVisible(const QString& why) const { return text(QT_TRID_NOOP("positionsNotVisible")).arg(why); }
QString L::ordersNotVisible(const QString& why) const { return text(QT_TRID_NOOP("ordersNotVisible")).arg(why); }
QString L::lastSeenAt(const QString& time) const { return text(QT_TRID_NOOP("lastSeenAt")).arg(time); }
QString L::statusProtectionUnreliable() const { return text(QT_TRID_NOOP("statusProtectionUnreliable")); }
// Puts one number into %1; unlike the plural texts, no form is chosen by this count.
QString L::statusProtectionNone(int totalCount) const { return text(QT_TRID_NOOP("statusProtectionNone")).arg(QString::number(totalCount)); }
QString L::sideBuy() const { return text(QT_TRID_NOOP("sideBuy")); }
QString L::sideSell() const { return text(QT_TRID_NOOP("sideSell")); }
QString L::sideLong() const { return text(QT_TRID_NOOP("sideLong")); }
QString L::sideShort() const { return text(QT_TRID_NOOP("sideShort")); }
QString L::orderFilled() const { return text(QT_TRID_NOOP("orderFilled")); }
QString L::orderMarket() const { return text(QT_TRID_NOOP("orderMarket")); }
QString L::orderOverLimit() const { return text(QT_TRID_NOOP("orderOverLimit")); }
QString L::orderOverLimitOf(const QString& amount) const { return text(QT_TRID_NOOP("orderOverLimitOf")).arg(amount); }
QString L::reduceOnly() const { return text(QT_TRID_NOOP("reduceOnly")); }
QString L::reduceOnlyHint() const { return text(QT_TRID_NOOP("reduceOnlyHint")); }
QString L::eventAccountChanged() const { return text(QT_TRID_NOOP("eventAccountChanged")); }
QString L::staleFor(const QString& age) const { return text(QT_TRID_NOOP("staleFor")).arg(age); }
QString L::staleTooltip(const QString& time) const { return text(QT_TRID_NOOP("staleTooltip")).arg(time); }
// Seconds and minutes are plain %1 texts rather than plural ones, so the catalogue holds a single
// form whatever the count.
QString L::secondsShort(int count) const { return text(QT_TRID_NOOP("secondsShort")).arg(QString::number(count)); }
QString L::minutesShort(int count) const { return text(QT_TRID_NOOP("minutesShort")).arg(QString::number(count)); }
QString L::hoursMore() const { return text(QT_TRID_NOOP("hoursMore")); }
QString L::errorPrefix(const QString& message) const { return text(QT_TRID_NOOP("errorPrefix")).arg(message); }
QString L::settingsTitle() const { return text(QT_TRID_NOOP("settingsTitle")); }
QString L::appearanceSection() const { return text(QT_TRID_NOOP("appearanceSection")); }
QString L::theme() const { return text(QT_TRID_NOOP("theme")); }
QString L::themeSystem() const { return text(QT_TRID_NOOP("themeSystem")); }
QString L::themeLight() const { return text(QT_TRID_NOOP("themeLight")); }
QString L::themeDark() const { return text(QT_TRID_NOOP("themeDark")); }
QString L::language() const { return text(QT_TRID_NOOP("language")); }
QString L::languageSystem() const { return text(QT_TRID_NOOP("languageSystem")); }
QString L::languageMachineNote() const { return text(QT_TRID_NOOP("languageMachineNote")); }
QString L::systemSection() const { return text(QT_TRID_NOOP("systemSection")); }
QString L::autoStart() const { return text(QT_TRID_NOOP("autoStart")); }
QString L::autoStartHint() const { return text(QT_TRID_NOOP("autoStartHint")); }
QString L::autoStartUnavailable() const { return text(QT_TRID_NOOP("autoStartUnavailable")); }
QString L::minimizeToTray() const { return text(QT_TRID_NOOP("minimizeToTray")); }
// The streak count texts are plural, so streakHeadline(1) and streakHeadline(5) can read
// differently, and the count appears through %n.
QString L::streakHeadline(int count) const { return plural(QT_TRID_N_NOOP("streakHeadline"), count); }
QString L::streakBrokenHeadline() const { return text(QT_TRID_NOOP("streakBrokenHeadline")); }
QString L::streakPausedHeadline() const { return text(QT_TRID_NOOP("streakPausedHeadline")); }
QString L::streakPausedNote() const { return text(QT_TRID_NOOP("streakPausedNote")); }
QString L::streakBest(int count) const { return plural(QT_TRID_N_NOOP("streakBest"), count); }
QString L::streakDaysShort(int count) const { return plural(QT_TRID_N_NOOP("streakDaysShort"), count); }
QString L::updateAction() const { return text(QT_TRID_NOOP("updateAction")); }
// The version string is inserted into %1 as given.
QString L::updateAvailable(const QString& version) const { return text(QT_TRID_NOOP("updateAvailable")).arg(version); }
QString L::updateDialogPositions(int count) const { return plural(QT_TRID_N_NOOP("updateDialogPositions"), count); }
QString L::updateUnsupportedBody(const QString& version) const { return text(QT_TRID_NOOP("updateUnsupportedBody")).arg(version); }

// The reason fills %1 unchanged.
QString L::saveFailedNotice(const QString& reason) const { return text(QT_TRID_NOOP("saveFailedNotice")).arg(reason); }
// Each reason is a text without parameters, ready to be passed as the reason of saveFailedNotice.
QString L::saveFailedUnreadable() const { return text(QT_TRID_NOOP("saveFailedUnreadable")); }
QString L::saveFailedFolderMissing() const { return text(QT_TRID_NOOP("saveFailedFolderMissing")); }
QString L::saveFailedFolderReadOnly() const { return text(QT_TRID_NOOP("saveFailedFolderReadOnly")); }
QString L::saveFailedDiskFull() const { return text(QT_TRID_NOOP("saveFailedDiskFull")); }
QString L::saveFailedWrite() const { return text(QT_TRID_NOOP("saveFailedWrite")); }

}  // namespace veltrane::ui
