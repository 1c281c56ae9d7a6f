#pragma once

#include <QString>

#include "domain/messages/message.h"
#include "ui/l10n/texts.h"

// What protection did and what went wrong, in the interface language: the sentence of a message
// (a journal line, an error line, an adapter failure) made from its id and values through the
// language's catalogue. The stored journal keeps its Russian sentence; this is what the user reads.
namespace veltrane::ui {

// Amounts inside a rendered sentence: USDT after the amount, quantities with their coin. Groups
// are kept apart by U+202F NARROW NO-BREAK SPACE and the unit by U+00A0 NO-BREAK SPACE, so a
// wrapped line never splits an amount.
QString messageMoney(const Decimal& amount);
QString messageQuantity(const Decimal& amount, const QString& coin);

// The sentence of `message` in the language of `texts`. A message this version cannot render (an
// id from a newer version, a value missing) and a plain text ("text") show `storedText` when it
// is given, else the stored Russian sentence or the held text.
QString messageText(const Message& message, const L& texts, const QString& storedText = {});
// The same for a language code ("de", "pt-BR"); throws std::invalid_argument outside the sixteen.
QString messageText(const Message& message, const QString& languageCode, const QString& storedText = {});

}  // namespace veltrane::ui
