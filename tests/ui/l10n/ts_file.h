// The Linguist sources (.ts) of the interface catalogues, read as written: each message's id,
// whether it is plural, its state and its forms. Shared by the catalogue checks.
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <map>
#include <stdexcept>

namespace veltrane::ui {

// An empty type marks a finished text, which is what the catalogue checks look for.
struct TsMessage {
    bool numerus = false;
    QString type;            // "unfinished", "vanished", "obsolete" or empty when finished
    QStringList forms;       // one translation, or the numerus forms
    QString comment;         // the note for translators (extracomment)
};

struct TsCatalogue {
    QString language;
    std::map<QString, TsMessage> messages;
    // Ids met a second time. emplace keeps the first message and the later one is only recorded
    // here.
    QStringList duplicates;
    QStringList withoutId;
};

// For example, code "de" opens veltrane_de.ts under VELTRANE_L10N_DIR. A file that cannot be
// opened, or malformed XML, throws std::runtime_error.
inline TsCatalogue readTs(const QString& code) {
    QFile file(QStringLiteral(VELTRANE_L10N_DIR "/veltrane_%1.ts").arg(code));
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot open " + file.fileName().toStdString());
    TsCatalogue out;
    QXmlStreamReader xml(&file);
    QString id;
    TsMessage message;
    bool inTranslation = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == u"TS") {
                out.language = xml.attributes().value(QLatin1String("language")).toString();
            } else if (name == u"message") {
                id = xml.attributes().value(QLatin1String("id")).toString();
                // Reset at every message, so forms and the comment never carry over from the
                // message before.
                message = TsMessage{};
                message.numerus = xml.attributes().value(QLatin1String("numerus")) == u"yes";
            } else if (name == u"translation") {
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                inTranslation = true;
                if (!message.numerus) message.forms << xml.readElementText(QXmlStreamReader::IncludeChildElements);
                // readElementText has already consumed the closing tag, so the end-element branch
                // never sees it and the flag is cleared here.
                if (!message.numerus) inTranslation = false;
            } else if (name == u"extracomment") {
                message.comment = xml.readElementText();
            } else if (name == u"numerusform" && inTranslation) {
                message.forms << xml.readElementText();
            }
        } else if (xml.isEndElement()) {
            if (xml.name() == u"translation") inTranslation = false;
            if (xml.name() == u"message") {
                if (id.isEmpty()) {
                    // A message without an id is kept by its first form, or by an empty string if
                    // it has none.
                    out.withoutId << message.forms.value(0);
                } else if (!out.messages.emplace(id, message).second) {
                    out.duplicates << id;
                }
            }
        }
    }
    // Checked after the loop because atEnd also becomes true when reading fails.
    if (xml.hasError()) throw std::runtime_error(code.toStdString() + ".ts: " + xml.errorString().toStdString());
    return out;
}

}  // namespace veltrane::ui
