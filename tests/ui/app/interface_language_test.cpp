/*
 * Checks how the interface language is chosen and installed. interfaceLanguageFor picks a code
 * from the stored setting and the system's preferred list. InterfaceLanguage::apply installs the
 * matching catalogue, so qtTrId returns that language's texts, and it emits changed.
 */
#include "ui/app/interface_language.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include "ui/l10n/texts.h"

using namespace veltrane::ui;

TEST(InterfaceLanguage, StoredCodeElseSystemPreferencesElseEnglish) {
    struct Case {
        const char* name;
        QString stored;
        QStringList system;
        QString expected;
    };
    // Each case traces one rule. A supported stored code wins. Otherwise the system list is walked
    // in order with the region dropped (fr-CA gives fr) and the legacy in read as id, and the
    // first supported code is taken. With none, the result is en. Codes must match exactly, so RU
    // is not ru.
    const std::vector<Case> cases = {
        {"French (Canada) then English", "system", {"fr-CA", "en-US"}, "fr"},
        {"legacy Indonesian code", "system", {"in"}, "id"},
        {"only unsupported languages", "system", {"sw-KE", "he-IL"}, "en"},
        {"no system languages", "system", {}, "en"},
        {"unsupported first, supported second", "system", {"sw", "de-AT"}, "de"},
        {"a stored code wins over the system", "ja", {"ru-RU"}, "ja"},
        {"a stored code we do not have follows the system", "xx", {"ru-RU"}, "ru"},
        {"codes are compared exactly", "RU", {"pl"}, "pl"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(interfaceLanguageFor(c.stored, c.system).toStdString(), c.expected.toStdString());
    }
}

TEST(InterfaceLanguage, ApplyInstallsOurCatalogueForQtTrId) {
    InterfaceLanguage language;
    int changes = 0;
    QObject::connect(&language, &InterfaceLanguage::changed, [&] { ++changes; });
    language.apply("ru");
    EXPECT_EQ(qtTrId("settingsTitle"), lookupL("ru").settingsTitle());
    language.apply("ru");
    EXPECT_EQ(changes, 1) << "the same language again changes nothing";
    language.apply("hi");
    EXPECT_EQ(qtTrId("settingsTitle"), lookupL("hi").settingsTitle());
    EXPECT_NE(qtTrId("settingsTitle"), lookupL("ru").settingsTitle()) << "the previous catalogue is gone";
    // The count argument reaches the plural form: qtTrId with n = 3 must equal the Hindi
    // accountsCount(3).
    EXPECT_EQ(qtTrId("accountsCount", 3), lookupL("hi").accountsCount(3));
}
