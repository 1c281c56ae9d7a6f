// The tray speaks the interface language and shows the status bar's protection summary, and
// follows both as they change.
#include <gtest/gtest.h>

#include <vector>

#include "program/tray_caption.h"
#include "ui/l10n/phrase_breaks.h"

namespace veltrane {
namespace {

// Keeps what the caption hands the tray.
class RecordingTray final : public AppTray {
public:
    void initialize(std::function<void()>, std::function<void()>) override {}
    QCoro::Task<void> dispose() override { co_return; }
    void setTexts(const TrayTexts& texts) override { given.push_back(texts); }
    std::vector<TrayTexts> given;
};

void PrintTo(const TrayTexts& t, std::ostream* os) {
    *os << "{" << t.show.toStdString() << " | " << t.status.toStdString() << " | " << t.exit.toStdString() << " | "
        << t.toolTip.toStdString() << (t.alert ? " | alert" : "") << "}";
}

TEST(TrayCaptionTest, MenuStatusAndTooltipInTheInterfaceLanguageFollowingTheSummaryAndASwitch) {
    RecordingTray tray;
    int protectedCount = 1;
    // What the status bar would show for the accounts as they are now.
    const auto summary = [&protectedCount](const ui::L& l) {
        return TrayCaption::Status{l.statusProtectionPartial(protectedCount, 2), protectedCount == 2};
    };
    TrayCaption caption(tray, summary, QStringLiteral("de-DE"));
    ASSERT_EQ(tray.given.size(), 1u);
    const QString germanPartial = ui::lookupL("de").statusProtectionPartial(1, 2);
    EXPECT_EQ(tray.given.back(), (TrayTexts{QStringLiteral("Anzeigen"), germanPartial, QStringLiteral("Beenden"),
                                            QStringLiteral("Veltrane\n") + germanPartial, true}))
        << "an account not protected: the icon wears its badge";

    protectedCount = 2;  // one more account protected: the registry's change refreshes the caption
    caption.refresh();
    const QString germanFull = ui::lookupL("de").statusProtectionPartial(2, 2);
    EXPECT_EQ(tray.given.back().status, germanFull);
    EXPECT_EQ(tray.given.back().toolTip, QStringLiteral("Veltrane\n") + germanFull);
    EXPECT_FALSE(tray.given.back().alert) << "all protected: the plain icon";

    caption.setLanguage(QStringLiteral("de"));  // the same language: nothing to redo
    EXPECT_EQ(tray.given.size(), 2u);

    struct Switch {
        const char* language;
        const char* show;
        const char* exit;
    };
    for (const Switch& s : {Switch{"en", "Show", "Quit"}, Switch{"ru", "Показать", "Выход"},
                            Switch{"ja", "表示", "終了"}}) {
        SCOPED_TRACE(s.language);
        caption.setLanguage(QString::fromUtf8(s.language));
        // Read as the desktop gets it: without the marks that hold CJK phrases on our own screens.
        const QString status = ui::withoutBreakMarks(ui::lookupL(s.language).statusProtectionPartial(2, 2));
        EXPECT_EQ(tray.given.back(), (TrayTexts{QString::fromUtf8(s.show), status, QString::fromUtf8(s.exit),
                                                QStringLiteral("Veltrane\n") + status}));
    }
    EXPECT_NE(ui::lookupL("ja").statusProtectionPartial(2, 2), ui::lookupL("en").statusProtectionPartial(2, 2));
}

}  // namespace
}  // namespace veltrane
