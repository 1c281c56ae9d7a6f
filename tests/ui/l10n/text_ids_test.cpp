// Ties the message ids the program asks for to the sixteen catalogues, both ways: every id named
// in the sources has a finished text in every catalogue, and every catalogue text is asked for.
// The ids are collected from the sources when the test runs, so a text added to a screen or taken
// off one is checked without anyone keeping a list up to date.
#include <gtest/gtest.h>

#include "qstring_printer.h"
#include "l10n/ts_file.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "ui/l10n/app_language.h"

namespace veltrane::ui {
namespace {

// Ids the view models build and hand to QML as data (`qsTrId(editor.statusTextId)`). C++ spells
// them as plain string literals, so each family is known by the prefix its ids share: a C++
// literal of that prefix followed by a capital is an id of the family, wherever it stands.
struct BuiltFamily {
    const char* prefix;
    const char* what;
};
constexpr BuiltFamily kBuiltFamilies[] = {
    {"site", "exchange sites and the problems of a typed address"},
    {"api", "status of the API keys"},
    {"prot", "protection status of an account"},
    {"protection", "status of protection blocked by the keys"},
};

// The key table (ids with their parameter counts) names every id by design; its literals are no
// use of a text. The typed functions in the same file mark theirs with QT_TRID_NOOP.
const QString kKeyTable = QStringLiteral("ui/l10n/texts.cpp");

struct IdUse {
    QString id;
    QString where;  // "ui/theme/controls/AccountModeBadge.qml:9"
};

struct SourceIds {
    std::vector<IdUse> asked;                  // qsTrId / qtTrId / QT_TRID_NOOP / QT_TRID_N_NOOP
    std::vector<IdUse> built;                  // literals of a built family
    std::map<QString, int> builtPerFamily;     // prefix -> literals found
};

// The source with its comments blanked (line breaks kept, so offsets still give line numbers):
// an id named in a comment is no use of a text.
QString withoutComments(const QString& text) {
    QString out = text;
    enum class In { code, lineComment, blockComment, string } state = In::code;
    QChar quote;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out.at(i);
        const QChar next = i + 1 < out.size() ? out.at(i + 1) : QChar();
        switch (state) {
            case In::code:
                if (c == u'/' && next == u'/') {
                    state = In::lineComment;
                    out[i] = u' ';
                } else if (c == u'/' && next == u'*') {
                    state = In::blockComment;
                    out[i] = u' ';
                    out[++i] = u' ';
                } else if (c == u'"' || c == u'\'' || c == u'`') {
                    state = In::string;
                    quote = c;
                }
                break;
            case In::lineComment:
                if (c == u'\n') state = In::code;
                else out[i] = u' ';
                break;
            case In::blockComment:
                if (c == u'*' && next == u'/') {
                    out[i] = u' ';
                    out[++i] = u' ';
                    state = In::code;
                } else if (c != u'\n') {
                    out[i] = u' ';
                }
                break;
            case In::string:
                if (c == u'\\') ++i;
                else if (c == quote || (c == u'\n' && quote != u'`')) state = In::code;
                break;
        }
    }
    return out;
}

int lineAt(const QString& text, qsizetype offset) { return static_cast<int>(text.left(offset).count(u'\n')) + 1; }

SourceIds collectIds(const QString& root) {
    static const QRegularExpression qmlAsk(QStringLiteral(R"re(\bqsTrId\(\s*(?:"([^"\\]*)"|'([^'\\]*)'))re"));
    static const QRegularExpression cppAsk(
        QStringLiteral(R"re(\b(?:qtTrId|QT_TRID_NOOP|QT_TRID_N_NOOP)\(\s*"([^"\\]*)")re"));
    QStringList prefixes;
    for (const BuiltFamily& family : kBuiltFamilies) prefixes << QString::fromLatin1(family.prefix);
    static const QRegularExpression built(
        QStringLiteral("\"((%1)[A-Z][A-Za-z0-9]*)\"").arg(prefixes.join(u'|')));

    SourceIds out;
    for (const QString& prefix : prefixes) out.builtPerFamily[prefix] = 0;
    const QDir base(root);
    QDirIterator it(root, {"*.qml", "*.js", "*.mjs", "*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "cannot read " << path.toStdString();
            continue;
        }
        const QString relative = base.relativeFilePath(path);
        const QString text = withoutComments(QString::fromUtf8(file.readAll()));
        const bool cpp = path.endsWith(u".cpp") || path.endsWith(u".h");
        const auto at = [&](qsizetype offset) { return relative + u':' + QString::number(lineAt(text, offset)); };

        for (auto m = (cpp ? cppAsk : qmlAsk).globalMatch(text); m.hasNext();) {
            const auto match = m.next();
            const QString id = match.captured(1).isNull() ? match.captured(2) : match.captured(1);
            out.asked.push_back({id, at(match.capturedStart())});
        }
        if (!cpp || relative == kKeyTable) continue;
        for (auto m = built.globalMatch(text); m.hasNext();) {
            const auto match = m.next();
            out.built.push_back({match.captured(1), at(match.capturedStart())});
            ++out.builtPerFamily[match.captured(2)];
        }
    }
    return out;
}

struct Findings {
    QStringList missing;        // "id (where): missing in en, de" / "unfinished in de" / "empty in de"
    QStringList unused;         // catalogue ids nothing asks for
    QStringList emptyFamilies;  // built families with no literal left in the sources
};

// `catalogues` must start with English: its ids are the ones that must be asked for.
Findings check(const SourceIds& sources, const std::vector<TsCatalogue>& catalogues) {
    Findings out;
    std::set<QString> used;
    std::vector<IdUse> uses = sources.asked;
    uses.insert(uses.end(), sources.built.begin(), sources.built.end());
    for (const IdUse& use : uses) {
        used.insert(use.id);
        // What is wrong with the id, and in which catalogues, in the order of the languages.
        std::vector<std::pair<QString, QStringList>> faults;
        const auto note = [&](const QString& fault, const QString& language) {
            auto it = std::find_if(faults.begin(), faults.end(), [&](const auto& f) { return f.first == fault; });
            if (it == faults.end()) it = faults.insert(faults.end(), {fault, {}});
            it->second << language;
        };
        for (const TsCatalogue& ts : catalogues) {
            const auto it = ts.messages.find(use.id);
            if (it == ts.messages.end()) {
                note(QStringLiteral("missing"), ts.language);
            } else if (!it->second.type.isEmpty()) {
                note(it->second.type, ts.language);
            } else if (it->second.forms.isEmpty() ||
                       std::any_of(it->second.forms.begin(), it->second.forms.end(),
                                   [](const QString& form) { return form.trimmed().isEmpty(); })) {
                note(QStringLiteral("empty"), ts.language);
            }
        }
        for (const auto& [fault, languages] : faults) {
            out.missing << use.id + QStringLiteral(" (") + use.where + QStringLiteral("): ") + fault +
                               QStringLiteral(" in ") + languages.join(QStringLiteral(", "));
        }
    }
    out.missing.removeDuplicates();
    if (!catalogues.empty()) {
        for (const auto& [id, message] : catalogues.front().messages) {
            if (!used.count(id)) out.unused << id;
        }
    }
    for (const auto& [prefix, count] : sources.builtPerFamily) {
        if (count == 0) out.emptyFamilies << prefix;
    }
    return out;
}

std::vector<TsCatalogue> allCatalogues() {
    std::vector<TsCatalogue> out;
    for (const AppLanguage& language : appLanguages()) out.push_back(readTs(language.code));  // English first
    return out;
}

TEST(TextIdsTest, EveryIdTheSourcesAskForIsFinishedInEveryCatalogueAndNoTextIsLeftOver) {
    ASSERT_EQ(appLanguages().front().code, "en");
    const SourceIds sources = collectIds(QStringLiteral(VELTRANE_SOURCE_DIR));
    ASSERT_FALSE(sources.asked.empty()) << "no ids found under " VELTRANE_SOURCE_DIR;
    const Findings findings = check(sources, allCatalogues());
    EXPECT_TRUE(findings.missing.isEmpty()) << findings.missing.join("\n").toStdString();
    EXPECT_TRUE(findings.unused.isEmpty()) << "texts nothing asks for: " << findings.unused.join(", ").toStdString();
    EXPECT_TRUE(findings.emptyFamilies.isEmpty())
        << "built id families no longer spelled in C++ (drop them from kBuiltFamilies): "
        << findings.emptyFamilies.join(", ").toStdString();
}

TsCatalogue catalogue(const char* language, std::map<QString, TsMessage> messages) {
    TsCatalogue out;
    out.language = QString::fromLatin1(language);
    out.messages = std::move(messages);
    return out;
}

TsMessage finished(const char* text) { return {false, {}, {QString::fromUtf8(text)}, {}}; }

TEST(TextIdsTest, FindsWhatTheSourcesGetWrong) {
    const std::vector<TsCatalogue> catalogues = {
        catalogue("en", {{"settingsTitle", finished("Settings")},
                         {"siteGlobal", finished("Global")},
                         {"accountsCount", {true, {}, {"%n account", "%n accounts"}, {}}},
                         {"retry", finished("Retry")}}),
        catalogue("de", {{"settingsTitle", {false, "unfinished", {""}, {}}},
                         {"siteGlobal", finished("Global")},
                         {"accountsCount", {true, {}, {"%n Konto", ""}, {}}},
                         {"retry", finished("Erneut")}}),
    };
    struct Case {
        const char* name;
        const char* file;
        const char* source;
        QStringList missing;
        QStringList unused;
    };
    const Case cases[] = {
        {"an id with a typo in QML", "screens/Card.qml", "Label {\n    text: qsTrId(\"retyr\")\n}\n",
         {"retyr (screens/Card.qml:2): missing in en, de"},
         {"accountsCount", "retry", "settingsTitle", "siteGlobal"}},
        {"a built id with a typo in C++", "screens/keys.cpp",
         "QString site() { return QStringLiteral(\"siteGlobl\"); }\n",
         {"siteGlobl (screens/keys.cpp:1): missing in en, de"},
         {"accountsCount", "retry", "settingsTitle", "siteGlobal"}},
        {"a text left unfinished", "l10n/table.cpp", "QString t() { return text(QT_TRID_NOOP(\"settingsTitle\")); }",
         {"settingsTitle (l10n/table.cpp:1): unfinished in de"},
         {"accountsCount", "retry", "siteGlobal"}},
        {"a plural form left empty", "Row.qml", "Text { text: qsTrId('accountsCount', 3) }",
         {"accountsCount (Row.qml:1): empty in de"},
         {"retry", "settingsTitle", "siteGlobal"}},
        {"ids in comments are no use", "a.cpp",
         "// qtTrId(\"retry\")\n/* \"siteGlobal\" */ auto s = qtTrId(\"retry\"); // \"siteGlobal\"\n",
         {}, {"accountsCount", "settingsTitle", "siteGlobal"}},
        {"a string that merely looks like a comment", "b.qml",
         "Text { text: \"http://x\" + qsTrId(\"retry\") }\n", {}, {"accountsCount", "settingsTitle", "siteGlobal"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const QString path = root.filePath(QString::fromLatin1(c.file));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.source);
        file.close();

        const Findings findings = check(collectIds(root.path()), catalogues);
        EXPECT_EQ(findings.missing, c.missing);
        EXPECT_EQ(findings.unused, c.unused);
    }
}

TEST(TextIdsTest, AFamilyNoLongerBuiltIsReported) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QFile file(root.filePath("keys.cpp"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("const char* a = \"apiFailed\"; const char* s = \"siteOther\"; const char* p = \"protError\";\n");
    file.close();
    const Findings findings = check(collectIds(root.path()), {});
    EXPECT_EQ(findings.emptyFamilies, QStringList({"protection"}));
}

}  // namespace
}  // namespace veltrane::ui
