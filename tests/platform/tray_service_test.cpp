#include "platform/tray_service.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "asset_paths.h"
#include "support/await_task.h"

namespace veltrane {
namespace {

TEST(TrayIconAsset, BuiltIconHoldsEverySizeTheTrayAsksFor) {
    assets::ensureLoaded();
    for (const char* asset : {assets::trayIcon, assets::trayAlertIcon}) {
    SCOPED_TRACE(asset);
    QImageReader reader(QString::fromLatin1(asset));
    ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
    std::vector<int> sizes;
    for (int i = 0; i < reader.imageCount(); ++i) {
        ASSERT_TRUE(reader.jumpToImage(i));
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull());
        ASSERT_EQ(image.width(), image.height());
        sizes.push_back(image.width());
        // The drawing is there: opaque in the middle, transparent in the corner.
        EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255);
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    }
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<int>{16, 20, 24, 32, 48, 64}));
    }
}

TEST(TrayIconAsset, ApplicationIconsAreRendered) {
    assets::ensureLoaded();
    for (int size : assets::applicationIconSizes) {
        SCOPED_TRACE(size);
        const QImage image(QString::fromLatin1(assets::applicationIconPattern).arg(size));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(size, size));
    }
}

class TrayTest : public ::testing::Test {
protected:
    void SetUp() override { assets::ensureLoaded(); }
    void start(const QString& asset = QString::fromLatin1(TrayManagerAppTray::defaultIconAsset)) {
        tray = std::make_unique<TrayManagerAppTray>(asset);
        tray->initialize([this] { ++exits; }, [this] { ++shows; });
    }
    std::unique_ptr<TrayManagerAppTray> tray;
    int exits = 0;
    int shows = 0;
};

TEST_F(TrayTest, MenuHasItsFiveItemsInOrder) {
    start();
    ASSERT_TRUE(tray->isCreated());
    ASSERT_NE(tray->icon(), nullptr);
    EXPECT_EQ(tray->icon()->toolTip(), QStringLiteral("Veltrane"));
    EXPECT_FALSE(tray->icon()->icon().isNull());
    ASSERT_NE(tray->icon()->contextMenu(), nullptr);

    const auto items = tray->icon()->contextMenu()->actions();
    ASSERT_EQ(items.size(), 5);
    struct Expected {
        const char* key;
        const char* label;
        bool separator;
        bool enabled;
    } expected[] = {
        {"show", "Показать", false, true},
        {"", "", true, false},
        {"status", "Защита: определяется…", false, false},
        {"", "", true, false},
        {"exit", "Выход", false, true},
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i]->isSeparator(), expected[i].separator);
        if (expected[i].separator) continue;
        EXPECT_EQ(items[i]->objectName(), QString::fromUtf8(expected[i].key));
        EXPECT_EQ(items[i]->text(), QString::fromUtf8(expected[i].label));
        EXPECT_EQ(items[i]->isEnabled(), expected[i].enabled);
    }
}

TEST_F(TrayTest, TextsGivenBeforeOrAfterTheIconAreWhatItShows) {
    const TrayTexts german{QStringLiteral("Anzeigen"), QStringLiteral("Schutz ist aktiv"), QStringLiteral("Beenden"),
                           QStringLiteral("Veltrane — Schutz ist aktiv")};
    const TrayTexts english{QStringLiteral("Show"), QStringLiteral("Protection is partial · 1 of 2"),
                            QStringLiteral("Quit"), QStringLiteral("Veltrane — Protection is partial · 1 of 2")};
    const auto shown = [this] {
        return TrayTexts{tray->menuItem("show")->text(), tray->menuItem("status")->text(),
                         tray->menuItem("exit")->text(), tray->icon()->toolTip()};
    };
    tray = std::make_unique<TrayManagerAppTray>(QString::fromLatin1(TrayManagerAppTray::defaultIconAsset));
    tray->setTexts(german);
    tray->initialize([this] { ++exits; }, [this] { ++shows; });
    ASSERT_TRUE(tray->isCreated());
    EXPECT_EQ(shown(), german);

    tray->setTexts(english);  // a language switch or a new summary, while the icon is up
    EXPECT_EQ(shown(), english);
    // The items keep their keys and what they do.
    tray->menuItem("exit")->trigger();
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(tray->menuItem("status")->isEnabled());
}

TEST_F(TrayTest, ItemsAndClicksRunTheirActions) {
    start();
    tray->menuItem("show")->trigger();
    EXPECT_EQ(shows, 1);
    tray->menuItem("status")->trigger();  // disabled: nothing
    EXPECT_EQ(shows + exits, 1);

    Q_EMIT tray->icon()->activated(QSystemTrayIcon::Trigger);
    EXPECT_EQ(shows, 2);
    Q_EMIT tray->icon()->activated(QSystemTrayIcon::Context);
    Q_EMIT tray->icon()->activated(QSystemTrayIcon::MiddleClick);
    EXPECT_EQ(shows, 2);
    EXPECT_EQ(exits, 0);

    tray->menuItem("exit")->trigger();
    EXPECT_EQ(exits, 1);
}

// While some account is not protected the icon wears a red badge in its lower right corner; it
// goes again when all are.
TEST_F(TrayTest, TheIconWearsItsBadgeWhileTheTextsAskForIt) {
    start();
    // A point inside the badge, beside its exclamation mark.
    const auto corner = [this] { return tray->icon()->icon().pixmap(64, 64).toImage().pixelColor(38, 46); };
    const QColor plain = corner();
    TrayTexts texts = tray->texts();
    texts.alert = true;
    tray->setTexts(texts);
    const QColor badge = corner();
    EXPECT_GT(badge.red(), 200);
    EXPECT_LT(badge.green(), 120);
    EXPECT_NE(badge, plain);
    texts.alert = false;
    tray->setTexts(texts);
    EXPECT_EQ(corner(), plain);
}

TEST_F(TrayTest, DisposeRemovesTheIconAndStopsListening) {
    start();
    QPointer<QSystemTrayIcon> icon = tray->icon();
    QPointer<QAction> exit = tray->menuItem("exit");
    AWAIT_TASK(tray->dispose());
    EXPECT_FALSE(tray->isCreated());
    EXPECT_FALSE(tray->isAvailable());
    if (exit) exit->trigger();
    EXPECT_EQ(exits, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(icon.isNull());
}

TEST_F(TrayTest, UnreadableIconLeavesTheProgramWithoutATray) {
    start(QStringLiteral(":/assets/tray/missing.ico"));
    EXPECT_FALSE(tray->isCreated());
    EXPECT_FALSE(tray->isAvailable());
    EXPECT_EQ(tray->menuItem("exit"), nullptr);
    AWAIT_TASK(tray->dispose());  // nothing to remove, nothing fails
}

// An installed program's icons sit in the desktop's icon theme under the application's
// identifier; the tray takes them by that name, so a desktop tray can look the name up and draw
// it at its own size. Without such an icon the built-in asset stays.
class TrayThemeIconTest : public TrayTest {
protected:
    void SetUp() override {
        TrayTest::SetUp();
        savedSearchPaths = QIcon::themeSearchPaths();
        savedTheme = QIcon::themeName();
        const QString apps = themes.path() + "/hicolor/48x48/apps";
        ASSERT_TRUE(QDir().mkpath(apps));
        QFile index(themes.path() + "/hicolor/index.theme");
        ASSERT_TRUE(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n"
                    "[48x48/apps]\nSize=48\nContext=Applications\nType=Fixed\n");
        index.close();
        QImage picture(48, 48, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(apps + "/test.veltrane.Installed.png"));
        QIcon::setThemeSearchPaths({themes.path()});
        QIcon::setThemeName(QStringLiteral("hicolor"));
    }
    void TearDown() override {
        QIcon::setThemeSearchPaths(savedSearchPaths);
        QIcon::setThemeName(savedTheme);
    }
    QTemporaryDir themes;
    QStringList savedSearchPaths;
    QString savedTheme;
};

TEST_F(TrayThemeIconTest, TakesTheInstalledIconByNameElseTheAsset) {
    const QString asset = QString::fromLatin1(TrayManagerAppTray::defaultIconAsset);
    const struct {
        const char* themeIconName;
        const char* expectedName;  // empty: the asset's pictures
    } cases[] = {
        {"test.veltrane.Installed", "test.veltrane.Installed"},
        {"test.veltrane.NotInstalled", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.themeIconName);
        tray = std::make_unique<TrayManagerAppTray>(asset, QString::fromLatin1(c.themeIconName));
        tray->initialize([] {}, [] {});
        ASSERT_TRUE(tray->isCreated());
        const QIcon icon = tray->icon()->icon();
        EXPECT_EQ(icon.name().toStdString(), c.expectedName);
        if (*c.expectedName) {
            EXPECT_EQ(icon.pixmap(48, 48).toImage().pixelColor(24, 24).name().toStdString(), "#ff0000")
                << "not the theme's picture";
        } else {
            EXPECT_EQ(icon.availableSizes(), QIcon(asset).availableSizes()) << "not the built-in asset";
        }
        AWAIT_TASK(tray->dispose());
    }
}

}  // namespace
}  // namespace veltrane
