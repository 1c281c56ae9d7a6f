// Prints every screen text of one interface language beside the English one, for a person to
// review a translation: veltrane-l10n-review ru
// Plural texts are shown for several counts so each plural form can be read in context;
// %1, %2... stand for the parameters the screens fill in.
#include <cstdio>
#include <exception>

#include <QString>
#include <QTextStream>

#include "domain/models/decimal.h"
#include "ui/format/limit_sentences.h"
#include "ui/l10n/app_language.h"
#include "ui/l10n/texts.h"

using namespace veltrane::ui;

namespace {

int usage() {
    QTextStream err(stderr);
    err << "usage: veltrane-l10n-review <language code>\nlanguages:";
    for (const AppLanguage& language : appLanguages()) {
        err << ' ' << language.code << " (" << language.nativeName
            << (language.machineTranslated ? ", machine" : "") << ')';
    }
    err << '\n';
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return usage();
    const QString code = QString::fromLocal8Bit(argv[1]);
    const auto language = languageByCode(code);
    if (!language) return usage();

    try {
        const L& english = lookupL(QStringLiteral("en"));
        const L& texts = lookupL(code);
        QTextStream out(stdout);
        out << "# " << language->nativeName << " (" << code << ")"
            << (language->machineTranslated ? " — machine-translated" : "") << " beside English, "
            << kTextKeys.size() << " keys\n\n";
        const int counts[] = {0, 1, 2, 5, 21, 22, 25};
        int same = 0;
        for (const TextKey& key : kTextKeys) {
            out << '[' << key.id << ']' << (key.plural ? " (plural)" : "") << '\n';
            if (!key.plural) {
                const QString source = english.text(key.id);
                const QString translation = texts.text(key.id);
                if (code != u"en" && source == translation) ++same;
                out << "  en: " << source << '\n';
                if (code != u"en") out << "  " << code << ": " << translation << '\n';
            } else {
                for (int n : counts) {
                    out << "  en " << n << ": " << english.plural(key.id, n) << '\n';
                    if (code != u"en") out << "  " << code << ' ' << n << ": " << texts.plural(key.id, n) << '\n';
                }
            }
            out << '\n';
        }
        // The sentences the account card builds from patterns, with sample numbers, so they can be
        // read as a trader reads them.
        out << "# Filled in as the account card shows them\n";
        for (const L* table : {&english, &texts}) {
            if (table != &english && code == u"en") break;
            out << "  " << table->code() << ": " << usageCaption(*table, 0.853, veltrane::Decimal(5000)) << '\n';
            out << "  " << table->code() << ": " << orderOverLimitTooltip(*table, veltrane::Decimal(5000)) << '\n';
        }
        out << '\n';
        if (code != u"en") out << "# " << same << " plain texts are identical to English\n";
    } catch (const std::exception& e) {
        std::fprintf(stderr, "veltrane-l10n-review: %s\n", e.what());
        return 1;
    }
    return 0;
}
