#pragma once

#include <array>
#include <memory>
#include <string_view>

#include <QString>

class QTranslator;

namespace veltrane::ui {

// One key of the text table: its id (the message id in the .ts files), how many %1..%k
// parameters its text takes, and whether it is chosen by a plural count (%n). The table holds
// the shape of every catalogue text, for the catalogue checks and the review tool.
struct TextKey {
    const char* id;
    int argCount;
    bool plural;
};

inline constexpr std::size_t kTextKeyCount = 358;
// Every key of the table, in catalogue order.
extern const std::array<TextKey, kTextKeyCount> kTextKeys;

// The texts of one interface language, looked up by message id in that language's compiled
// Qt Linguist catalogue (ID-based, one per language; the .ts files are the one source of every
// interface text). QML asks the installed catalogue with qsTrId("id"); C++ asks the catalogue of
// the language a view model speaks, which need not be the installed one, through these typed
// functions. Each function only fills in its parameters; its id is spelled inside QT_TRID_NOOP,
// where the id check of the tests collects it from the sources as it does qsTrId and qtTrId.
// Cheap to copy: copies share one translator.
class L {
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

    QString accountRemoveTitle(const QString& name) const;
    QString accountsCount(int count) const;
    QString noAccounts() const;
    QString equity() const;
    QString usdt() const;
    QString statusNoAccounts() const;
    QString apiDemoHint() const;
    QString limitOf(const QString& amount) const;
    QString ofLimit() const;
    // Whole sentences with the words in the language's own order; screens build them through
    // usageCaption() and orderOverLimitTooltip() (ui/format/limit_sentences.h) rather than
    // joining ofLimit / orderOverLimit / limitOf / usdt, which reads right only in English. The
    // fragments stay for the check that the two reviewed languages read as they did.
    QString usageOfLimit(const QString& percent, const QString& amount) const;
    QString basisHintNotional(const QString& limit, const QString& own) const;
    QString cutBody(int count, const QString& amount) const;
    QString protProtecting() const;
    QString protConnecting() const;
    QString protDisconnected() const;
    QString protError() const;
    QString protNoKeys() const;
    QString protNoLimits() const;
    QString protSwitchOff() const;
    QString statusProtectionOn() const;
    QString statusProtectionPartial(int protectedCount, int totalCount) const;
    QString statusProtectionFailed() const;
    // Protection that cannot be trusted: "Protection may be unreliable — …" under an unsafe
    // version, "Protection is off · 0 of 3" when no account is protected.
    QString statusProtectionUnreliable() const;
    QString statusProtectionNone(int totalCount) const;
    // What stops a set limit ("Not enforced — no update from the exchange"), and the tables that
    // cannot be read as current ("Positions are not visible — …", "last seen 12:03:04").
    QString limitNotEnforced(const QString& why) const;
    QString positionsNotVisible(const QString& why) const;
    QString ordersNotVisible(const QString& why) const;
    QString lastSeenAt(const QString& time) const;
    QString sideLong() const;
    // An order's side: a reduce-only buy closes a short, so orders never say Long or Short.
    QString sideBuy() const;
    QString sideSell() const;
    QString sideShort() const;
    QString orderFilled() const;
    QString orderMarket() const;
    QString orderOverLimit() const;
    QString orderOverLimitOf(const QString& amount) const;
    QString reduceOnly() const;
    QString reduceOnlyHint() const;
    QString eventAccountChanged() const;
    QString staleFor(const QString& age) const;
    QString staleTooltip(const QString& time) const;
    QString secondsShort(int count) const;
    QString minutesShort(int count) const;
    QString hoursMore() const;
    QString errorPrefix(const QString& message) const;
    QString settingsTitle() const;
    QString appearanceSection() const;
    QString theme() const;
    QString themeSystem() const;
    QString themeLight() const;
    QString themeDark() const;
    QString language() const;
    QString languageSystem() const;
    QString languageMachineNote() const;
    QString systemSection() const;
    QString autoStart() const;
    QString autoStartHint() const;
    QString autoStartUnavailable() const;
    QString minimizeToTray() const;
    QString streakHeadline(int count) const;
    QString streakBrokenHeadline() const;
    QString streakPausedHeadline() const;
    QString streakPausedNote() const;
    QString streakBest(int count) const;
    QString streakDaysShort(int count) const;
    QString updateAction() const;
    QString updateAvailable(const QString& version) const;
    QString updateDialogPositions(int count) const;
    QString updateUnsupportedBody(const QString& version) const;
    // The status bar's notice while changes cannot be saved, and its reasons.
    QString saveFailedNotice(const QString& reason) const;
    QString saveFailedUnreadable() const;
    QString saveFailedFolderMissing() const;
    QString saveFailedFolderReadOnly() const;
    QString saveFailedDiskFull() const;
    QString saveFailedWrite() const;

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

