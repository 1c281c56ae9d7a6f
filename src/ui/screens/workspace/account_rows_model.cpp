/*
 * Adds the sidebar's per-row display roles on top of the account list without copying its rows.
 * The proxy passes every role below StatusToneRole straight through. `data` computes each custom
 * role on every call from the source row's AccountView, the list's protection context and texts
 * for the current language. Nothing is cached, so rows stay right only while dataChanged is
 * emitted when their inputs change. `setAccounts` emits it for the time-dependent roles whenever
 * the list's protection context changes, and `setLanguage` emits it for every role. `initialsOf`
 * and `compactTooltipOf` are stateless helpers used by `data`.
 */
#include "ui/screens/workspace/account_rows_model.h"

#include <QRegularExpression>

#include "ui/models/account_list_model.h"
#include "ui/format/formatters.h"
#include "ui/l10n/app_language.h"
#include "ui/l10n/streak_texts.h"
#include "ui/screens/card/day_display.h"
#include "ui/screens/card/protection_state.h"

namespace veltrane::ui {

// Examples: "  my  trading desk" gives "MT", "alpha" gives "Al", "x" gives "X", and a blank label
// gives "?". The pattern is static, so it is compiled once and reused.
QString initialsOf(const QString& label) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList words = label.trimmed().split(blanks, Qt::SkipEmptyParts);
    if (words.isEmpty()) return QStringLiteral("?");
    if (words.size() >= 2) return words[0].left(1).toUpper() + words[1].left(1).toUpper();
    const QString& word = words[0];
    if (word.size() == 1) return word.toUpper();
    return word.left(1).toUpper() + word.mid(1, 1).toLower();
}

QString compactTooltipOf(const L& texts, const AccountView& view) {
    QString out = displayLabel(QString::fromStdString(view.label));
    if (view.equity) {
        out += QStringLiteral("\n") + texts.equity() + QStringLiteral(": ") + formatMoney(*view.equity) +
               QStringLiteral(" ") + texts.usdt();
    }
    return out;
}

AccountRowsModel::AccountRowsModel(QObject* parent) : QIdentityProxyModel(parent) {}

void AccountRowsModel::setAccounts(AccountListModel* accounts) {
    if (accounts == _accounts) return;
    // Drops this proxy's connections from the old list, including the lambda below, so the old
    // list's protection changes no longer refresh these rows.
    if (_accounts) disconnect(_accounts, nullptr, this, nullptr);
    _accounts = accounts;
    setSourceModel(accounts);
    // The clock can turn a row's dot amber with no new view of its account.
    if (accounts) {
        connect(accounts, &AccountListModel::protectionContextChanged, this, [this] {
            // ...and a restriction's countdown moves, or ends, with it.
            if (rowCount() > 0) {
                // Only the roles that read the protection context are named. Initials, equity and
                // streak roles do not depend on the clock, so views may keep them.
                Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0),
                                   {StatusToneRole, StatusTextRole, RestrictionRole, RestrictionTooltipRole,
                                    CompactTooltipRole});
            }
        });
    }
    Q_EMIT accountsChanged();
}

void AccountRowsModel::setLanguage(const QString& code) {
    // An unknown code is ignored and the current language stays.
    if (code == _language || !languageByCode(code)) return;
    _language = code;
    Q_EMIT languageChanged();
    // An empty roles list tells views that any role of these rows may have changed, so every text
    // is re-read in the new language.
    if (rowCount() > 0) Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0));
}

L AccountRowsModel::_texts() const { return lookupL(_language); }

QVariant AccountRowsModel::data(const QModelIndex& index, int role) const {
    // Every custom role is numbered from StatusToneRole upward, so anything below it belongs to
    // the account list itself.
    if (role < StatusToneRole) return QIdentityProxyModel::data(index, role);
    // A missing list, an invalid index or a source row without a view yields an empty QVariant for
    // every custom role.
    const AccountView* v = _accounts && index.isValid() ? _accounts->viewAt(mapToSource(index).row()) : nullptr;
    if (!v) return {};
    const L texts = _texts();
    switch (role) {
        case StatusToneRole: return QVariant::fromValue(protectionStateOf(*v, _accounts->protectionContext()).tone);
        case StatusTextRole: return protectionStateInfo(texts, *v, _accounts->protectionContext()).text;
        case InitialsRole: return initialsOf(QString::fromStdString(v->label));
        case CompactTooltipRole: {
            QString tip = compactTooltipOf(texts, *v);
            // The restriction chip goes on a further line only when `restrictionShownOf` gives one
            // for the current time.
            const auto shown = restrictionShownOf(texts, *v, _accounts->protectionContext().now);
            if (shown) tip += QStringLiteral("\n") + shown->chip;
            return tip;
        }
        case RestrictionRole: {
            const Timestamp now = _accounts->protectionContext().now;
            // An empty string rather than an empty QVariant, so bindings read "" while the account
            // is not restricted.
            if (!day::isRestricted(v->day, now)) return QString();
            // The countdown runs from the context's current time to the restriction's end and
            // fills the placeholder of the restrictedShort text.
            return texts.text(QT_TRID_NOOP("restrictedShort")).arg(countdownText(texts, now, v->day.restriction->end));
        }
        case RestrictionTooltipRole: {
            const auto shown = restrictionShownOf(texts, *v, _accounts->protectionContext().now);
            return shown ? shown->chip + QStringLiteral("\n") + shown->reason : QString();
        }
        case HasEquityRole: return v->equity.has_value();
        case HasStreakRole: return v->streak.has_value();
        case StreakDaysRole: return v->streak ? texts.streakDaysShort(v->streak->streakDays) : QString();
        case StreakToneRole: {
            // A missing, broken or paused streak is dimmed to muted. Any other streak tone shows
            // as positive.
            const bool dim = !v->streak || v->streak->tone == StreakTone::broken || v->streak->tone == StreakTone::paused;
            return QVariant::fromValue(dim ? Tone::muted : Tone::positive);
        }
        case StreakTooltipRole: return v->streak ? streakTooltip(texts, *v->streak) : QString();
        default: return {};
    }
}

QHash<int, QByteArray> AccountRowsModel::roleNames() const {
    // Starting from the base names keeps the source list's own roles reachable by name from QML.
    QHash<int, QByteArray> names = QIdentityProxyModel::roleNames();
    names.insert(StatusToneRole, "statusTone");
    names.insert(StatusTextRole, "statusText");
    names.insert(InitialsRole, "initials");
    names.insert(CompactTooltipRole, "compactTooltip");
    names.insert(HasEquityRole, "hasEquity");
    names.insert(HasStreakRole, "hasStreak");
    names.insert(StreakDaysRole, "streakDays");
    names.insert(StreakToneRole, "streakTone");
    names.insert(StreakTooltipRole, "streakTooltip");
    names.insert(RestrictionRole, "restriction");
    names.insert(RestrictionTooltipRole, "restrictionTooltip");
    return names;
}

}  // namespace veltrane::ui
