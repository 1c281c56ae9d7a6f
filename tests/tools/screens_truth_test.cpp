// The screen rig's protection states read as a trader reads them: a state in which protection does
// not act shows no "Protection is working" and no "Limit active", and a table that cannot be seen
// never says it is empty. The protected states show those words, so the check has something to
// miss.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <map>

#include "ui/l10n/texts.h"

namespace {

using veltrane::ui::L;
using veltrane::ui::lookupL;

// What each state's dump holds: every text, in reading order.
std::map<QString, QStringList> renderTexts(const QString& language, const QStringList& states, const QString& folder) {
    QStringList arguments{"--out", folder, "--lang", language, "--theme", "dark", "--texts"};
    for (const QString& state : states) arguments << "--screen" << state;
    QProcess rig;
    rig.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    rig.start(QStringLiteral(VELTRANE_SCREENS_EXE), arguments);
    // A guard against a hung rig, not a measure of its speed.
    if (!rig.waitForFinished(180000)) {
        rig.kill();
        rig.waitForFinished();
        ADD_FAILURE() << "veltrane-screens did not finish";
        return {};
    }
    EXPECT_EQ(rig.exitCode(), 0);
    std::map<QString, QStringList> out;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QJsonObject dump = QJsonDocument::fromJson(file.readAll()).object();
        QStringList texts;
        for (const QJsonValue& item : dump.value("texts").toArray()) texts << item.toObject().value("text").toString();
        out[dump.value("screen").toString()] = texts;
    }
    return out;
}

// The claims a screen can make, in one language.
struct Claims {
    QString working;     // the card's header
    QString on;          // the status bar, "Protection is on" before " · N accounts"
    QString limitActive;
    QString noPositions;
    QString noOrders;
};

Claims claimsIn(const L& t) {
    return {t.protProtecting(), t.statusProtectionOn(), t.text("limitActive"), t.text("noPositions"),
            t.text("noOrders")};
}

bool shows(const QStringList& texts, const QString& claim) {
    for (const QString& text : texts) {
        if (text.contains(claim)) return true;
    }
    return false;
}

struct StateCase {
    const char* state;
    bool protecting;     // the header, the limit lines and the status bar may say so
    bool tablesVisible;  // the tables' "none" may show (they hold nothing and the data is live)
};

// limits-off and unsupported-version hold positions and orders: their tables show them, and
// say nothing of being empty either way.
const StateCase kStates[] = {
    {"protecting-flat", true, true},   {"connecting", false, false},  {"blind", false, false},
    {"stale-16s", false, false},       {"stale-3h", false, false},    {"failing", false, false},
    {"key-refused", false, false},     {"connection-error", false, false}, {"no-keys", false, false},
    {"limits-off", false, false},      {"unsupported-version", false, false},
};

class ScreensTruthTest : public ::testing::TestWithParam<QString> {};

TEST_P(ScreensTruthTest, NoStateClaimsProtectionOrEmptinessItCannotVouchFor) {
    const QString language = GetParam();
    const Claims claims = claimsIn(lookupL(language));
    QStringList names;
    for (const StateCase& c : kStates) names << QString::fromLatin1(c.state);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto dumps = renderTexts(language, names, folder.path());
    for (const StateCase& c : kStates) {
        SCOPED_TRACE(c.state);
        const auto found = dumps.find(QString::fromLatin1(c.state));
        ASSERT_NE(found, dumps.end()) << "no dump of the state";
        const QStringList& texts = found->second;
        EXPECT_EQ(shows(texts, claims.working), c.protecting);
        EXPECT_EQ(shows(texts, claims.on), c.protecting);
        EXPECT_EQ(shows(texts, claims.limitActive), c.protecting);
        EXPECT_EQ(shows(texts, claims.noPositions), c.tablesVisible);
        EXPECT_EQ(shows(texts, claims.noOrders), c.tablesVisible);
    }
}

INSTANTIATE_TEST_SUITE_P(TwoLanguages, ScreensTruthTest, ::testing::Values("en", "ja"),
                         [](const auto& info) { return info.param.toStdString(); });

}  // namespace
