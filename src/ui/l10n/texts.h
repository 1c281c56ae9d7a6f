#pragma once

#include <array>
#include <memory>
#include <string_view>

#include <QMetaType>
#include <QString>

class QTranslator;

namespace veltrane::ui {

// One key of the text table: its id (also the message id in the .ts files), how many %1..%k
// parameters its text takes, and whether it is chosen by a plural count (%n).
struct TextKey {
    const char* id;
    int argCount;
    bool plural;
};

inline constexpr std::size_t kTextKeyCount = 190;
// Every key of the table, in catalogue order.
extern const std::array<TextKey, kTextKeyCount> kTextKeys;

// The text table `L` of one interface language. Texts live in the compiled Qt Linguist
// catalogues (one per language, ID-based); this facade gives every key a typed function so that
// neither C++ nor QML spells message ids by hand. Cheap to copy: copies share one translator.
//
// QML reaches it as a value (Q_GADGET): bind to a property that carries the current table and
// call `texts.accountsCount(n)`; a language switch replaces the property, so bindings refresh.
class L {
    Q_GADGET
    Q_PROPERTY(QString code READ code CONSTANT)

public:
    // The English table.
    L();

    QString code() const { return _code; }
    // The compiled catalogue behind this table, for installing into the application so that
    // qsTrId() in QML resolves the same texts. Owned by the table cache; never null.
    QTranslator* translator() const { return _translator.get(); }

    // The text of a key without parameters; the id itself when the catalogue lacks it, so a
    // missing text is visible on screen instead of an empty label.
    QString text(std::string_view id) const;
    // The plural form of a key for `count`, with %n replaced by the count.
    QString plural(std::string_view id, int count) const;
    // The raw plural form for `count` as stored in the catalogue (placeholders left in place).
    QString rawPlural(std::string_view id, int count) const;

    Q_INVOKABLE QString accountAdd() const;
    Q_INVOKABLE QString accountMenu() const;
    Q_INVOKABLE QString accountNameLabel() const;
    Q_INVOKABLE QString accountRemove() const;
    Q_INVOKABLE QString accountRemoveBody() const;
    Q_INVOKABLE QString accountRemoveTitle(const QString& name) const;
    Q_INVOKABLE QString accountRename() const;
    Q_INVOKABLE QString accountRenameTitle() const;
    Q_INVOKABLE QString accountsCount(int count) const;
    Q_INVOKABLE QString noAccounts() const;
    Q_INVOKABLE QString noAccountsHint() const;
    Q_INVOKABLE QString backToAccounts() const;
    Q_INVOKABLE QString badgeDemo() const;
    Q_INVOKABLE QString badgeReal() const;
    Q_INVOKABLE QString equity() const;
    Q_INVOKABLE QString usdt() const;
    Q_INVOKABLE QString statusNoAccounts() const;
    Q_INVOKABLE QString streakSidebarLabel() const;
    Q_INVOKABLE QString apiTitle() const;
    Q_INVOKABLE QString apiKey() const;
    Q_INVOKABLE QString apiSecret() const;
    Q_INVOKABLE QString apiDemo() const;
    Q_INVOKABLE QString apiDemoHint() const;
    Q_INVOKABLE QString apiTest() const;
    Q_INVOKABLE QString apiClear() const;
    Q_INVOKABLE QString apiConfigured() const;
    Q_INVOKABLE QString apiNotConfigured() const;
    Q_INVOKABLE QString apiFailed() const;
    Q_INVOKABLE QString apiSecurityNote() const;
    Q_INVOKABLE QString protectionTitle() const;
    Q_INVOKABLE QString maxPositionValue() const;
    Q_INVOKABLE QString maxPositionHint() const;
    Q_INVOKABLE QString maxEntryValue() const;
    Q_INVOKABLE QString maxEntryHint() const;
    Q_INVOKABLE QString limitActive() const;
    Q_INVOKABLE QString limitDisabled() const;
    Q_INVOKABLE QString limitOf(const QString& amount) const;
    Q_INVOKABLE QString ofLimit() const;
    // Whole sentences with the words in the language's own order; screens build them through
    // usageCaption() and orderOverLimitTooltip() (ui/format/limit_sentences.h) rather than
    // joining ofLimit / orderOverLimit / limitOf / usdt, which reads right only in English.
    Q_INVOKABLE QString usageOfLimit(const QString& percent, const QString& amount) const;
    Q_INVOKABLE QString worstUsage() const;
    Q_INVOKABLE QString limitScope() const;
    Q_INVOKABLE QString basisHintNotional(const QString& limit, const QString& own) const;
    Q_INVOKABLE QString limitsApply() const;
    Q_INVOKABLE QString limitsCancel() const;
    Q_INVOKABLE QString limitsDirty() const;
    Q_INVOKABLE QString limitsDirtyHint() const;
    Q_INVOKABLE QString limitsNotApplied() const;
    Q_INVOKABLE QString cutTitle() const;
    Q_INVOKABLE QString cutBody(int count, const QString& amount) const;
    Q_INVOKABLE QString cutOrders() const;
    Q_INVOKABLE QString cutTail() const;
    Q_INVOKABLE QString protectionBlockedCredentials() const;
    Q_INVOKABLE QString protectionBlockedHint() const;
    Q_INVOKABLE QString protectionOpenKeys() const;
    Q_INVOKABLE QString protProtecting() const;
    Q_INVOKABLE QString protConnecting() const;
    Q_INVOKABLE QString protDisconnected() const;
    Q_INVOKABLE QString protError() const;
    Q_INVOKABLE QString protNoKeys() const;
    Q_INVOKABLE QString protNoLimits() const;
    Q_INVOKABLE QString protSwitchOff() const;
    Q_INVOKABLE QString statusProtectionOn() const;
    Q_INVOKABLE QString statusProtectionPartial(int protectedCount, int totalCount) const;
    Q_INVOKABLE QString statusProtectionFailed() const;
    Q_INVOKABLE QString positionsTitle() const;
    Q_INVOKABLE QString ordersTitle() const;
    Q_INVOKABLE QString eventsTitle() const;
    Q_INVOKABLE QString colSymbol() const;
    Q_INVOKABLE QString colSize() const;
    Q_INVOKABLE QString colPrice() const;
    Q_INVOKABLE QString colValue() const;
    Q_INVOKABLE QString colPnl() const;
    Q_INVOKABLE QString sideLong() const;
    Q_INVOKABLE QString sideShort() const;
    Q_INVOKABLE QString orderFilled() const;
    Q_INVOKABLE QString orderMarket() const;
    Q_INVOKABLE QString orderOverLimit() const;
    Q_INVOKABLE QString orderOverLimitOf(const QString& amount) const;
    Q_INVOKABLE QString reduceOnly() const;
    Q_INVOKABLE QString reduceOnlyHint() const;
    Q_INVOKABLE QString noPositions() const;
    Q_INVOKABLE QString noPositionsHint() const;
    Q_INVOKABLE QString noOrders() const;
    Q_INVOKABLE QString noOrdersHint() const;
    Q_INVOKABLE QString noEvents() const;
    Q_INVOKABLE QString noEventsHint() const;
    Q_INVOKABLE QString eventAccountChanged() const;
    Q_INVOKABLE QString staleData() const;
    Q_INVOKABLE QString staleFor(const QString& age) const;
    Q_INVOKABLE QString staleTooltip(const QString& time) const;
    Q_INVOKABLE QString secondsShort(int count) const;
    Q_INVOKABLE QString minutesShort(int count) const;
    Q_INVOKABLE QString hoursMore() const;
    Q_INVOKABLE QString errorPrefix(const QString& message) const;
    Q_INVOKABLE QString retry() const;
    Q_INVOKABLE QString settingsTitle() const;
    Q_INVOKABLE QString appearanceSection() const;
    Q_INVOKABLE QString theme() const;
    Q_INVOKABLE QString themeSystem() const;
    Q_INVOKABLE QString themeLight() const;
    Q_INVOKABLE QString themeDark() const;
    Q_INVOKABLE QString language() const;
    Q_INVOKABLE QString languageSystem() const;
    Q_INVOKABLE QString languageMachine() const;
    Q_INVOKABLE QString languageMachineNote() const;
    Q_INVOKABLE QString systemSection() const;
    Q_INVOKABLE QString autoStart() const;
    Q_INVOKABLE QString autoStartHint() const;
    Q_INVOKABLE QString autoStartUnavailable() const;
    Q_INVOKABLE QString minimizeToTray() const;
    Q_INVOKABLE QString minimizeToTrayHint() const;
    Q_INVOKABLE QString save() const;
    Q_INVOKABLE QString cancel() const;
    Q_INVOKABLE QString streakHeadline(int count) const;
    Q_INVOKABLE QString streakBrokenHeadline() const;
    Q_INVOKABLE QString streakPausedHeadline() const;
    Q_INVOKABLE QString streakPausedNote() const;
    Q_INVOKABLE QString streakBest(int count) const;
    Q_INVOKABLE QString streakDaysShort(int count) const;
    Q_INVOKABLE QString msFirstDay() const;
    Q_INVOKABLE QString msThree() const;
    Q_INVOKABLE QString msWeek() const;
    Q_INVOKABLE QString msTwoWeeks() const;
    Q_INVOKABLE QString msThreeWeeks() const;
    Q_INVOKABLE QString msMonth() const;
    Q_INVOKABLE QString msTwoMonths() const;
    Q_INVOKABLE QString msHundred() const;
    Q_INVOKABLE QString msHalfYear() const;
    Q_INVOKABLE QString msYear() const;
    Q_INVOKABLE QString recCleanDay() const;
    Q_INVOKABLE QString recRepeatTomorrow() const;
    Q_INVOKABLE QString recHabitStays() const;
    Q_INVOKABLE QString recCameBackWithLimit() const;
    Q_INVOKABLE QString recFirstIsPriciest() const;
    Q_INVOKABLE QString recCountedSeparately() const;
    Q_INVOKABLE QString stdHolding() const;
    Q_INVOKABLE QString stdNoIntervention() const;
    Q_INVOKABLE QString stdCalmBeatsLucky() const;
    Q_INVOKABLE QString stdGrowsQuietly() const;
    Q_INVOKABLE QString stdNotNeeded() const;
    Q_INVOKABLE QString stdSizeUnderControl() const;
    Q_INVOKABLE QString stdYourRules() const;
    Q_INVOKABLE QString stdCeilingUntested() const;
    Q_INVOKABLE QString stdBoringIsGood() const;
    Q_INVOKABLE QString stdNothingHappened() const;
    Q_INVOKABLE QString tipStepAway() const;
    Q_INVOKABLE QString tipWalk() const;
    Q_INVOKABLE QString tipDontRaise() const;
    Q_INVOKABLE QString tipWriteDown() const;
    Q_INVOKABLE QString tipWaterFood() const;
    Q_INVOKABLE QString tipCalmSize() const;
    Q_INVOKABLE QString tipDataNotVerdict() const;
    Q_INVOKABLE QString tipNoRevenge() const;
    Q_INVOKABLE QString tipSleep() const;
    Q_INVOKABLE QString tipSayAloud() const;
    Q_INVOKABLE QString tipPhoneAway() const;
    Q_INVOKABLE QString tipThirdTime() const;
    Q_INVOKABLE QString updateAction() const;
    Q_INVOKABLE QString updateAvailable(const QString& version) const;
    Q_INVOKABLE QString updateNotes() const;
    Q_INVOKABLE QString updateDialogTitle() const;
    Q_INVOKABLE QString updateDialogBody() const;
    Q_INVOKABLE QString updateDialogPositions(int count) const;
    Q_INVOKABLE QString updateDialogOpen() const;
    Q_INVOKABLE QString updateUnsupportedTitle() const;
    Q_INVOKABLE QString updateUnsupportedBody(const QString& version) const;
    // The status bar's notice while changes cannot be saved, and its reasons.
    Q_INVOKABLE QString saveFailedNotice(const QString& reason) const;
    Q_INVOKABLE QString saveFailedUnreadable() const;
    Q_INVOKABLE QString saveFailedFolderMissing() const;
    Q_INVOKABLE QString saveFailedFolderReadOnly() const;
    Q_INVOKABLE QString saveFailedDiskFull() const;
    Q_INVOKABLE QString saveFailedWrite() const;

private:
    L(QString code, std::shared_ptr<QTranslator> translator);
    QString _lookup(std::string_view id, int count) const;

    friend const L& lookupL(const QString& locale);

    QString _code;
    std::shared_ptr<QTranslator> _translator;
};

// The text table of a locale ("ru", "pt-BR", "pt_BR", "in"): the language subtag is
// canonicalised (see canonicalLanguageCode) and its table returned. Tables are loaded once per
// language and kept. Asking for a language outside the sixteen is a programming error and throws
// std::invalid_argument naming the locale.
const L& lookupL(const QString& locale);

}  // namespace veltrane::ui

Q_DECLARE_METATYPE(veltrane::ui::L)
