// The screens take their type sizes and spacings from the theme's tokens: a literal size or
// spacing in a screen's QML is a look of its own that the theme cannot change.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace {


// Every "file:line: text" of the screens' QML that `pattern` matches.
QStringList linesMatching(const QRegularExpression& pattern) {
    QStringList found;
    const QString root = QStringLiteral(VELTRANE_SOURCE_DIR "/ui/screens");
    QDirIterator it(root, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            found << file.fileName() + QStringLiteral(": unreadable");
            continue;
        }
        int number = 0;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine());
            ++number;
            if (pattern.match(line).hasMatch()) {
                found << QStringLiteral("%1:%2: %3").arg(file.fileName().mid(root.size() + 1)).arg(number).arg(line.trimmed());
            }
        }
    }
    return found;
}

}  // namespace

TEST(ScreenTokens, NoLiteralFontSizeOrSpacingInTheScreens) {
    // A size or a spacing written as a number (zero is no spacing and may stay).
    const QRegularExpression fontSize(QStringLiteral(R"(\bfont\.pixelSize\s*:\s*\d)"));
    const QRegularExpression spacing(QStringLiteral(
        R"(\b(spacing|columnSpacing|rowSpacing|padding|(left|right|top|bottom)Padding|margins|(anchors|Layout)\.(left|right|top|bottom)Margin)\s*:\s*-?[1-9])"));
    const QStringList sizes = linesMatching(fontSize);
    const QStringList spacings = linesMatching(spacing);
    EXPECT_TRUE(sizes.isEmpty()) << sizes.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(spacings.isEmpty()) << spacings.join(QLatin1Char('\n')).toStdString();
}
