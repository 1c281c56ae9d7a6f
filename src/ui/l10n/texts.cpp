#include "ui/l10n/texts.h"

#include <map>
#include <stdexcept>

#include <QTranslator>

#include "ui/l10n/app_language.h"

namespace veltrane::ui {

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
    TextKey{"apiSecurityNote", 0, false},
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
    TextKey{"cutOrders", 0, false},
    TextKey{"cutTail", 0, false},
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
    TextKey{"staleData", 0, false},
    TextKey{"staleFor", 1, false},
    TextKey{"staleTooltip", 1, false},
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
}};

namespace {

std::shared_ptr<QTranslator> loadCatalogue(const QString& code) {
    auto translator = std::make_shared<QTranslator>();
    const QString path = QStringLiteral(":/i18n/veltrane_%1.qm").arg(code);
    if (!translator->load(path)) {
        // The catalogues are compiled into the binary; a missing one is a build fault.
        throw std::runtime_error("Text catalogue missing from the program: " + path.toStdString());
    }
    return translator;
}

}  // namespace

L::L() : L(lookupL(QStringLiteral("en"))) {}

L::L(QString code, std::shared_ptr<QTranslator> translator)
    : _code(std::move(code)), _translator(std::move(translator)) {}

QString L::_lookup(std::string_view id, int count) const {
    const QByteArray key(id.data(), static_cast<qsizetype>(id.size()));
    // ID-based catalogues keep every message in the empty context.
    return _translator->translate("", key.constData(), nullptr, count);
}

QString L::text(std::string_view id) const {
    QString out = _lookup(id, -1);
    if (out.isEmpty()) return QString::fromUtf8(id.data(), static_cast<qsizetype>(id.size()));
    return out;
}

QString L::rawPlural(std::string_view id, int count) const { return _lookup(id, count); }

QString L::plural(std::string_view id, int count) const {
    QString out = _lookup(id, count);
    if (out.isEmpty()) return QString::fromUtf8(id.data(), static_cast<qsizetype>(id.size()));
    // Counts are plain decimal digits whatever the language.
    out.replace(QLatin1String("%n"), QString::number(count));
    return out;
}

const L& lookupL(const QString& locale) {
    static std::map<QString, L> tables;
    const QString code = canonicalLanguageCode(locale);
    if (!languageByCode(code)) {
        throw std::invalid_argument("No text table for locale \"" + locale.toStdString() + "\"");
    }
    auto it = tables.find(code);
    if (it == tables.end()) it = tables.emplace(code, L(code, loadCatalogue(code))).first;
    return it->second;
}

QString L::accountAdd() const { return text("accountAdd"); }
QString L::accountMenu() const { return text("accountMenu"); }
QString L::accountNameLabel() const { return text("accountNameLabel"); }
QString L::accountRemove() const { return text("accountRemove"); }
QString L::accountRemoveBody() const { return text("accountRemoveBody"); }
QString L::accountRemoveTitle(const QString& name) const { return text("accountRemoveTitle").arg(name); }
QString L::accountRename() const { return text("accountRename"); }
QString L::accountRenameTitle() const { return text("accountRenameTitle"); }
QString L::accountsCount(int count) const { return plural("accountsCount", count); }
QString L::noAccounts() const { return text("noAccounts"); }
QString L::noAccountsHint() const { return text("noAccountsHint"); }
QString L::backToAccounts() const { return text("backToAccounts"); }
QString L::badgeDemo() const { return text("badgeDemo"); }
QString L::badgeReal() const { return text("badgeReal"); }
QString L::equity() const { return text("equity"); }
QString L::usdt() const { return text("usdt"); }
QString L::statusNoAccounts() const { return text("statusNoAccounts"); }
QString L::streakSidebarLabel() const { return text("streakSidebarLabel"); }
QString L::apiTitle() const { return text("apiTitle"); }
QString L::apiKey() const { return text("apiKey"); }
QString L::apiSecret() const { return text("apiSecret"); }
QString L::apiDemo() const { return text("apiDemo"); }
QString L::apiDemoHint() const { return text("apiDemoHint"); }
QString L::apiTest() const { return text("apiTest"); }
QString L::apiClear() const { return text("apiClear"); }
QString L::apiConfigured() const { return text("apiConfigured"); }
QString L::apiNotConfigured() const { return text("apiNotConfigured"); }
QString L::apiFailed() const { return text("apiFailed"); }
QString L::apiSecurityNote() const { return text("apiSecurityNote"); }
QString L::protectionTitle() const { return text("protectionTitle"); }
QString L::maxPositionValue() const { return text("maxPositionValue"); }
QString L::maxPositionHint() const { return text("maxPositionHint"); }
QString L::maxEntryValue() const { return text("maxEntryValue"); }
QString L::maxEntryHint() const { return text("maxEntryHint"); }
QString L::limitActive() const { return text("limitActive"); }
QString L::limitDisabled() const { return text("limitDisabled"); }
QString L::limitOf(const QString& amount) const { return text("limitOf").arg(amount); }
QString L::ofLimit() const { return text("ofLimit"); }
QString L::usageOfLimit(const QString& percent, const QString& amount) const { return text("usageOfLimit").arg(percent, amount); }
QString L::worstUsage() const { return text("worstUsage"); }
QString L::limitScope() const { return text("limitScope"); }
QString L::basisHintNotional(const QString& limit, const QString& own) const { return text("basisHintNotional").arg(limit, own); }
QString L::limitsApply() const { return text("limitsApply"); }
QString L::limitsCancel() const { return text("limitsCancel"); }
QString L::limitsDirty() const { return text("limitsDirty"); }
QString L::limitsDirtyHint() const { return text("limitsDirtyHint"); }
QString L::limitsNotApplied() const { return text("limitsNotApplied"); }
QString L::cutTitle() const { return text("cutTitle"); }
QString L::cutBody(int count, const QString& amount) const { return plural("cutBody", count).arg(amount); }
QString L::cutOrders() const { return text("cutOrders"); }
QString L::cutTail() const { return text("cutTail"); }
QString L::protectionBlockedCredentials() const { return text("protectionBlockedCredentials"); }
QString L::protectionBlockedHint() const { return text("protectionBlockedHint"); }
QString L::protectionOpenKeys() const { return text("protectionOpenKeys"); }
QString L::protProtecting() const { return text("protProtecting"); }
QString L::protConnecting() const { return text("protConnecting"); }
QString L::protDisconnected() const { return text("protDisconnected"); }
QString L::protError() const { return text("protError"); }
QString L::protNoKeys() const { return text("protNoKeys"); }
QString L::protNoLimits() const { return text("protNoLimits"); }
QString L::protSwitchOff() const { return text("protSwitchOff"); }
QString L::statusProtectionOn() const { return text("statusProtectionOn"); }
QString L::statusProtectionPartial(int protectedCount, int totalCount) const { return text("statusProtectionPartial").arg(QString::number(protectedCount), QString::number(totalCount)); }
QString L::statusProtectionFailed() const { return text("statusProtectionFailed"); }
QString L::positionsTitle() const { return text("positionsTitle"); }
QString L::ordersTitle() const { return text("ordersTitle"); }
QString L::eventsTitle() const { return text("eventsTitle"); }
QString L::colSymbol() const { return text("colSymbol"); }
QString L::colSize() const { return text("colSize"); }
QString L::colPrice() const { return text("colPrice"); }
QString L::colValue() const { return text("colValue"); }
QString L::colPnl() const { return text("colPnl"); }
QString L::sideLong() const { return text("sideLong"); }
QString L::sideShort() const { return text("sideShort"); }
QString L::orderFilled() const { return text("orderFilled"); }
QString L::orderMarket() const { return text("orderMarket"); }
QString L::orderOverLimit() const { return text("orderOverLimit"); }
QString L::orderOverLimitOf(const QString& amount) const { return text("orderOverLimitOf").arg(amount); }
QString L::reduceOnly() const { return text("reduceOnly"); }
QString L::reduceOnlyHint() const { return text("reduceOnlyHint"); }
QString L::noPositions() const { return text("noPositions"); }
QString L::noPositionsHint() const { return text("noPositionsHint"); }
QString L::noOrders() const { return text("noOrders"); }
QString L::noOrdersHint() const { return text("noOrdersHint"); }
QString L::noEvents() const { return text("noEvents"); }
QString L::noEventsHint() const { return text("noEventsHint"); }
QString L::eventAccountChanged() const { return text("eventAccountChanged"); }
QString L::staleData() const { return text("staleData"); }
QString L::staleFor(const QString& age) const { return text("staleFor").arg(age); }
QString L::staleTooltip(const QString& time) const { return text("staleTooltip").arg(time); }
QString L::secondsShort(int count) const { return text("secondsShort").arg(QString::number(count)); }
QString L::minutesShort(int count) const { return text("minutesShort").arg(QString::number(count)); }
QString L::hoursMore() const { return text("hoursMore"); }
QString L::errorPrefix(const QString& message) const { return text("errorPrefix").arg(message); }
QString L::retry() const { return text("retry"); }
QString L::settingsTitle() const { return text("settingsTitle"); }
QString L::appearanceSection() const { return text("appearanceSection"); }
QString L::theme() const { return text("theme"); }
QString L::themeSystem() const { return text("themeSystem"); }
QString L::themeLight() const { return text("themeLight"); }
QString L::themeDark() const { return text("themeDark"); }
QString L::language() const { return text("language"); }
QString L::languageSystem() const { return text("languageSystem"); }
QString L::languageMachine() const { return text("languageMachine"); }
QString L::languageMachineNote() const { return text("languageMachineNote"); }
QString L::systemSection() const { return text("systemSection"); }
QString L::autoStart() const { return text("autoStart"); }
QString L::autoStartHint() const { return text("autoStartHint"); }
QString L::autoStartUnavailable() const { return text("autoStartUnavailable"); }
QString L::minimizeToTray() const { return text("minimizeToTray"); }
QString L::minimizeToTrayHint() const { return text("minimizeToTrayHint"); }
QString L::save() const { return text("save"); }
QString L::cancel() const { return text("cancel"); }
QString L::streakHeadline(int count) const { return plural("streakHeadline", count); }
QString L::streakBrokenHeadline() const { return text("streakBrokenHeadline"); }
QString L::streakPausedHeadline() const { return text("streakPausedHeadline"); }
QString L::streakPausedNote() const { return text("streakPausedNote"); }
QString L::streakBest(int count) const { return plural("streakBest", count); }
QString L::streakDaysShort(int count) const { return plural("streakDaysShort", count); }
QString L::msFirstDay() const { return text("msFirstDay"); }
QString L::msThree() const { return text("msThree"); }
QString L::msWeek() const { return text("msWeek"); }
QString L::msTwoWeeks() const { return text("msTwoWeeks"); }
QString L::msThreeWeeks() const { return text("msThreeWeeks"); }
QString L::msMonth() const { return text("msMonth"); }
QString L::msTwoMonths() const { return text("msTwoMonths"); }
QString L::msHundred() const { return text("msHundred"); }
QString L::msHalfYear() const { return text("msHalfYear"); }
QString L::msYear() const { return text("msYear"); }
QString L::recCleanDay() const { return text("recCleanDay"); }
QString L::recRepeatTomorrow() const { return text("recRepeatTomorrow"); }
QString L::recHabitStays() const { return text("recHabitStays"); }
QString L::recCameBackWithLimit() const { return text("recCameBackWithLimit"); }
QString L::recFirstIsPriciest() const { return text("recFirstIsPriciest"); }
QString L::recCountedSeparately() const { return text("recCountedSeparately"); }
QString L::stdHolding() const { return text("stdHolding"); }
QString L::stdNoIntervention() const { return text("stdNoIntervention"); }
QString L::stdCalmBeatsLucky() const { return text("stdCalmBeatsLucky"); }
QString L::stdGrowsQuietly() const { return text("stdGrowsQuietly"); }
QString L::stdNotNeeded() const { return text("stdNotNeeded"); }
QString L::stdSizeUnderControl() const { return text("stdSizeUnderControl"); }
QString L::stdYourRules() const { return text("stdYourRules"); }
QString L::stdCeilingUntested() const { return text("stdCeilingUntested"); }
QString L::stdBoringIsGood() const { return text("stdBoringIsGood"); }
QString L::stdNothingHappened() const { return text("stdNothingHappened"); }
QString L::tipStepAway() const { return text("tipStepAway"); }
QString L::tipWalk() const { return text("tipWalk"); }
QString L::tipDontRaise() const { return text("tipDontRaise"); }
QString L::tipWriteDown() const { return text("tipWriteDown"); }
QString L::tipWaterFood() const { return text("tipWaterFood"); }
QString L::tipCalmSize() const { return text("tipCalmSize"); }
QString L::tipDataNotVerdict() const { return text("tipDataNotVerdict"); }
QString L::tipNoRevenge() const { return text("tipNoRevenge"); }
QString L::tipSleep() const { return text("tipSleep"); }
QString L::tipSayAloud() const { return text("tipSayAloud"); }
QString L::tipPhoneAway() const { return text("tipPhoneAway"); }
QString L::tipThirdTime() const { return text("tipThirdTime"); }
QString L::updateAction() const { return text("updateAction"); }
QString L::updateAvailable(const QString& version) const { return text("updateAvailable").arg(version); }
QString L::updateNotes() const { return text("updateNotes"); }
QString L::updateDialogTitle() const { return text("updateDialogTitle"); }
QString L::updateDialogBody() const { return text("updateDialogBody"); }
QString L::updateDialogPositions(int count) const { return plural("updateDialogPositions", count); }
QString L::updateDialogOpen() const { return text("updateDialogOpen"); }
QString L::updateUnsupportedTitle() const { return text("updateUnsupportedTitle"); }
QString L::updateUnsupportedBody(const QString& version) const { return text("updateUnsupportedBody").arg(version); }

QString L::saveFailedNotice(const QString& reason) const { return text("saveFailedNotice").arg(reason); }
QString L::saveFailedUnreadable() const { return text("saveFailedUnreadable"); }
QString L::saveFailedFolderMissing() const { return text("saveFailedFolderMissing"); }
QString L::saveFailedFolderReadOnly() const { return text("saveFailedFolderReadOnly"); }
QString L::saveFailedDiskFull() const { return text("saveFailedDiskFull"); }
QString L::saveFailedWrite() const { return text("saveFailedWrite"); }

}  // namespace veltrane::ui
