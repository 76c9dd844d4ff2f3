#pragma once

#include <string_view>

namespace velmora::artgen {

// The faces the button words are drawn in, by script. Latin and Cyrillic letters are drawn in the
// English words' face; the others in Debian's Noto faces made for their script, the Chinese,
// Japanese and Korean ones each in the face of the collection drawn for that language, whose
// shared characters take the forms that language writes.
enum class WordFace { english, arabic, hebrew, simplified_chinese, japanese, korean };

// The words on the two buttons in one language, as the glossary gives them, and the folder of
// window/art their pictures go into, named as the language's translation file is.
struct ButtonWords {
    std::string_view folder;
    std::string_view calculate;
    std::string_view exit;
    WordFace face;
};

inline constexpr ButtonWords translated_button_words[] = {
    {"de", "Berechnen", "Beenden", WordFace::english},
    {"fr", "Calculer", "Quitter", WordFace::english},
    {"es", "Calcular", "Salir", WordFace::english},
    {"it", "Calcola", "Esci", WordFace::english},
    {"pt_BR", "Calcular", "Sair", WordFace::english},
    {"nl", "Berekenen", "Afsluiten", WordFace::english},
    {"pl", "Oblicz", "Zakończ", WordFace::english},
    {"ru", "Вычислить", "Выход", WordFace::english},
    {"uk", "Обчислити", "Вихід", WordFace::english},
    {"tr", "Hesapla", "Çıkış", WordFace::english},
    {"ar", "احسب", "خروج", WordFace::arabic},
    {"he", "חשב", "יציאה", WordFace::hebrew},
    {"zh_CN", "计算", "退出", WordFace::simplified_chinese},
    {"ja", "計算", "終了", WordFace::japanese},
    {"ko", "계산", "종료", WordFace::korean},
};

}  // namespace velmora::artgen
