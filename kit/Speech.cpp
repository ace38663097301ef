#include "Speech.h"

#include "Accessible.h"

namespace zebrovanta {

QString Sentences(const std::vector<std::string>& phrases) {
    QString sentences;
    for (const std::string& phrase : phrases) {
        if (phrase.empty()) continue;
        if (!sentences.isEmpty()) sentences += ' ';
        sentences += QString::fromStdString(phrase);
        // A phrase that asks keeps its question mark, one that ends a sentence its full stop;
        // the others close with a full stop.
        if (!sentences.endsWith('?') && !sentences.endsWith('.')) sentences += '.';
    }
    return sentences;
}

void Tell(QWidget& window, const std::vector<std::string>& phrases) {
    Announce(window, Sentences(phrases));
}

}  // namespace zebrovanta
