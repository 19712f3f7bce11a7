// How spoken news names a card, for the tests that read what a screen reader is told.
#pragma once

#include <QRegularExpression>
#include <QString>

// A card by suit and rank, anywhere in a text.
inline const QRegularExpression Card_Pattern(
    QStringLiteral("(スペード|ハート|ダイヤ|クラブ)の(エース|10|[2-9]|ジャック|クイーン|キング)"));
// A card with its place on the board.
inline const QRegularExpression Placed_Card(Card_Pattern.pattern() +
                                            QStringLiteral(" (\\d+)列(\\d)段"));
// The computer's cards: the rank alone, then the place.
inline const QRegularExpression Short_Card(
    QStringLiteral("^(エース|10|[2-9]|ジャック|クイーン|キング) (\\d+)列(\\d)段$"));
// Where a recorded sequence of news had a pause.
inline constexpr char Pause_Mark[] = "(pause)";
// The look prompt as spoken: the drawn text and the keys that do what a click does.
inline constexpr char Look_Spoken[] = "覚えたら、画面をクリックしてね スペースかEnterでも";
