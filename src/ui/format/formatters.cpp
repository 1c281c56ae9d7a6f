#include "ui/format/formatters.h"

#include <cmath>
#include <ctime>

namespace veltrane::ui {

namespace {

// Inserts kGroupSeparator between groups of three integer digits of a plain "[-]digits[.digits]"
// text.
QString groupThousands(const QString& plain) {
    const qsizetype start = plain.startsWith(u'-') ? 1 : 0;
    qsizetype point = plain.indexOf(u'.');
    if (point < 0) point = plain.size();
    QString out = plain.left(start);
    for (qsizetype i = start; i < point; ++i) {
        if (i > start && (point - i) % 3 == 0) out += QChar(kGroupSeparator);
        out += plain.at(i);
    }
    out += plain.mid(point);
    return out;
}

// `value` rounded half away from zero to `places` decimals and written with exactly that many
// fraction digits. The double is read through its shortest round-trip text, so 2.675 rounds as
// the 2.675 the user sees, not as the binary 2.67499999... below it.
QString fixedText(double value, int places) {
    const Decimal rounded = Decimal::fromDouble(value).round(places);
    QString text = QString::fromStdString(rounded.toString());
    if (places == 0) return text;
    qsizetype point = text.indexOf(u'.');
    if (point < 0) {
        text += u'.';
        point = text.size() - 1;
    }
    const qsizetype have = text.size() - point - 1;
    if (have < places) text += QString(places - have, u'0');
    return text;
}

std::tm localParts(Timestamp instant) {
    using namespace std::chrono;
    const std::time_t seconds = system_clock::to_time_t(floor<std::chrono::seconds>(instant));
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return parts;
}

QString twoDigits(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

}  // namespace

QString formatMoney(const Decimal& amount) {
    // Display goes through a double; only the sign is taken from the exact amount, so a negative
    // amount that rounds to zero still reads "-0.00".
    const double magnitude = std::fabs(amount.toDouble());
    const QString sign = amount.isNegative() ? QStringLiteral("-") : QString();
    if (!std::isfinite(magnitude)) return sign + QStringLiteral("∞");  // beyond a double's range
    return sign + groupThousands(fixedText(magnitude, 2));
}

QString formatSigned(const Decimal& amount) {
    const QString digits = formatMoney(amount.abs());
    if (amount.isPositive()) return u'+' + digits;
    if (amount.isNegative()) return u'-' + digits;
    return digits;
}

QString formatQty(const Decimal& amount) {
    QString text = QString::fromStdString(amount.toString());
    if (!text.contains(u'.')) return text;
    while (text.endsWith(u'0')) text.chop(1);
    if (text.endsWith(u'.')) text.chop(1);
    return text;
}

QString formatLeverage(const Decimal& amount) { return u'x' + formatQty(amount); }

QString formatPercent(double ratio) {
    const double percent = ratio * 100.0;
    QString digits;
    if (std::isnan(percent)) {
        digits = QStringLiteral("NaN");
    } else if (std::isinf(percent)) {
        digits = percent < 0 ? QStringLiteral("-∞") : QStringLiteral("∞");
    } else {
        digits = fixedText(percent, percent >= 100.0 ? 0 : 1);
    }
    return digits + u'%';
}

QString formatDate(Timestamp instant) {
    const std::tm t = localParts(instant);
    return QStringLiteral("%1.%2.%3")
        .arg(twoDigits(t.tm_mday), twoDigits(t.tm_mon + 1))
        .arg(t.tm_year + 1900, 4, 10, QLatin1Char('0'));
}

QString formatTime(Timestamp instant) {
    const std::tm t = localParts(instant);
    return QStringLiteral("%1:%2:%3").arg(twoDigits(t.tm_hour), twoDigits(t.tm_min), twoDigits(t.tm_sec));
}

QString formatDateTime(Timestamp instant) { return formatDate(instant) + u' ' + formatTime(instant); }

QString displayLabel(const QString& label) { return label.simplified(); }

QString limitToInput(const std::optional<Decimal>& limit) { return limit ? formatQty(*limit) : QString(); }

std::optional<Decimal> parseLimitInput(const QString& text) {
    QString compact;
    compact.reserve(text.size());
    for (const QChar c : text) {
        if (c.isSpace()) continue;
        compact += c == u',' ? QChar(u'.') : c;
    }
    if (compact.isEmpty()) return std::nullopt;

    // [sign] digits [. digits] [e|E [sign] digits], ASCII digits only.
    qsizetype i = 0;
    const auto digitsFrom = [&](qsizetype& at) {
        const qsizetype begin = at;
        while (at < compact.size() && compact.at(at) >= u'0' && compact.at(at) <= u'9') ++at;
        return at > begin;
    };
    if (compact.at(i) == u'+' || compact.at(i) == u'-') ++i;
    if (!digitsFrom(i)) return std::nullopt;
    if (i < compact.size() && compact.at(i) == u'.') {
        ++i;
        if (!digitsFrom(i)) return std::nullopt;
    }
    if (i < compact.size() && (compact.at(i) == u'e' || compact.at(i) == u'E')) {
        ++i;
        if (i < compact.size() && (compact.at(i) == u'+' || compact.at(i) == u'-')) ++i;
        if (!digitsFrom(i)) return std::nullopt;
    }
    if (i != compact.size()) return std::nullopt;

    // parse() refuses absurd exponents, so "1e999999999" reads as not a number.
    std::optional<Decimal> value = Decimal::parse(compact.toStdString());
    if (!value || !value->isPositive()) return std::nullopt;
    return value;
}

TextFieldValue singleSeparatorFormatter(const TextFieldValue& oldValue, const TextFieldValue& newValue) {
    qsizetype separators = 0;
    for (const QChar c : newValue.text) {
        if (c == u'.' || c == u',') ++separators;
    }
    return separators < 2 ? newValue : oldValue;
}

}  // namespace veltrane::ui
