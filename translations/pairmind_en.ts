<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>BoardAccess</name>
    <message>
        <source>場のカード</source>
        <extracomment>The board&apos;s accessible name.</extracomment>
        <translation>Cards on the table</translation>
    </message>
    <message>
        <source>13列4段</source>
        <extracomment>The board&apos;s accessible description: its columns and rows.</extracomment>
        <translation>13 columns, 4 rows</translation>
    </message>
    <message>
        <source>ペア %1</source>
        <extracomment>Said after each pair: whose score and the score, then the pairs left (%1: &quot;あなたの得点 5点 残り 20組&quot;); in the brief form the standing alone (%1: &quot;3対2&quot;).</extracomment>
        <translation>Pair. %1</translation>
    </message>
    <message numerus="yes">
        <source> 残り %n組</source>
        <extracomment>The pairs left on the board (%n), after a score or both scores.</extracomment>
        <translation>
            <numerusform>. %n pair left.</numerusform>
            <numerusform>. %n pairs left.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Both sides&apos; scores (%1 the player&apos;s, %2 the computer&apos;s: &quot;あなたの得点 5点&quot;).</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>結果 %1 %2</source>
        <extracomment>Said after the last pair: both scores (%1) and the result (%2, &quot;あなたの勝ちです。&quot;).</extracomment>
        <translation>Result. %1. %2</translation>
    </message>
    <message numerus="yes">
        <source>ペア%n組 %1</source>
        <extracomment>The brief form&apos;s pairs of one turn of the computer&apos;s (%n, two or more), then the standing (%1, &quot;3対2&quot;).</extracomment>
        <translation>
            <numerusform>%n pair. %1</numerusform>
            <numerusform>%n pairs. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1対%2</source>
        <extracomment>The brief standing: the player&apos;s score (%1), then the computer&apos;s (%2).</extracomment>
        <translation>%1 to %2</translation>
    </message>
</context>
<context>
    <name>CardNames</name>
    <message>
        <source>スペード</source>
        <translation>spades</translation>
    </message>
    <message>
        <source>ハート</source>
        <translation>hearts</translation>
    </message>
    <message>
        <source>ダイヤ</source>
        <translation>diamonds</translation>
    </message>
    <message>
        <source>クラブ</source>
        <translation>clubs</translation>
    </message>
    <message>
        <source>ジャック</source>
        <translation>jack</translation>
    </message>
    <message>
        <source>クイーン</source>
        <translation>queen</translation>
    </message>
    <message>
        <source>キング</source>
        <translation>king</translation>
    </message>
    <message>
        <source>エース</source>
        <translation>ace</translation>
    </message>
    <message>
        <source>%1の%2</source>
        <extracomment>A card by its suit (%1) and its rank (%2): &quot;ハートの7&quot;.</extracomment>
        <translation>%2 of %1</translation>
    </message>
    <message>
        <source>裏向きのカード</source>
        <translation>face-down card</translation>
    </message>
    <message>
        <source>裏向き</source>
        <extracomment>A face-down card in the short form of the computer&apos;s cards.</extracomment>
        <translation>face down</translation>
    </message>
    <message>
        <source>空き</source>
        <extracomment>A place on the board whose card has been taken.</extracomment>
        <translation>empty</translation>
    </message>
    <message>
        <source>%1列%2段</source>
        <extracomment>A board cell by its column (%1, from the left) and its row (%2, from the top).</extracomment>
        <translation>column %1, row %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>What a cell shows (%1: a card, a face-down card or empty) and its place (%2).</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>もう一度やりますか？</source>
        <translation>Play again?</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Game Over</translation>
    </message>
    <message>
        <source>Pairmind</source>
        <translation>Pairmind</translation>
    </message>
    <message>
        <source>このアプリケーションは、すでに起動しています。</source>
        <translation>Pairmind is already running.</translation>
    </message>
    <message>
        <source>ゲーム開始(&amp;S)</source>
        <translation>&amp;Start Game</translation>
    </message>
    <message>
        <source>ゲーム中止(&amp;S)</source>
        <translation>&amp;Stop Game</translation>
    </message>
    <message>
        <source>[ゲーム開始]ボタンでスタートします。</source>
        <translation>Press [Start Game] to begin.</translation>
    </message>
    <message>
        <source>[ゲーム開始]ボタンでスタートします</source>
        <extracomment>The prompt after a game was stopped: the same as before a game, without the final stop.</extracomment>
        <translation>Press [Start Game] to begin</translation>
    </message>
    <message>
        <source>１枚目を選択してね</source>
        <translation>Pick your first card</translation>
    </message>
    <message>
        <source>２枚目を選択してね</source>
        <translation>Pick your second card</translation>
    </message>
    <message>
        <source>覚えたら、画面をクリックしてね</source>
        <translation>Got them? Click the board.</translation>
    </message>
    <message>
        <source>の番です</source>
        <extracomment>Follows the computer&apos;s name (&quot;COM-LV3&quot;): the prompt while the computer plays.</extracomment>
        <translation>&apos;s turn</translation>
    </message>
    <message>
        <source>あなたの勝ちです。</source>
        <translation>You win!</translation>
    </message>
    <message>
        <source>コンピュータの勝ちです。</source>
        <translation>The computer wins.</translation>
    </message>
    <message>
        <source>引き分けです。</source>
        <translation>It&apos;s a draw.</translation>
    </message>
    <message>
        <source>COM-LV</source>
        <extracomment>The computer&apos;s name is this followed by its level (&quot;COM-LV3&quot;).</extracomment>
        <translation>COM-LV</translation>
    </message>
    <message>
        <source>YOU</source>
        <translation>YOU</translation>
    </message>
    <message>
        <source>終了しますか？</source>
        <translation>Quit Pairmind?</translation>
    </message>
    <message>
        <source>終了確認</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>ゲームを中止しますか？</source>
        <translation>Stop this game?</translation>
    </message>
    <message>
        <source>中止確認</source>
        <translation>Stop Game</translation>
    </message>
</context>
<context>
    <name>PileAccessible</name>
    <message numerus="yes">
        <source>%1取り札 %n枚</source>
        <extracomment>A pile&apos;s accessible name: whose it is (%1, &quot;あなたの&quot;), then how many cards it holds (%n).</extracomment>
        <translation>
            <numerusform>%1 pile: %n card</numerusform>
            <numerusform>%1 pile: %n cards</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlaceEntry</name>
    <message>
        <source>移動</source>
        <extracomment>Said as G begins a place, before its column and row are typed.</extracomment>
        <translation>Go to</translation>
    </message>
    <message>
        <source>%1列</source>
        <extracomment>A place&apos;s column (%1) once it is typed, before its row.</extracomment>
        <translation>column %1</translation>
    </message>
    <message>
        <source>取り消し</source>
        <extracomment>Said when a place being typed after G is given up.</extracomment>
        <translation>cancelled</translation>
    </message>
</context>
<context>
    <name>TableSpeech</name>
    <message>
        <source>あなたの</source>
        <extracomment>Whose things are the player&apos;s: before &quot;得点&quot; (score) and &quot;取り札&quot; (pile).</extracomment>
        <translation>Your</translation>
    </message>
    <message>
        <source>%1 の</source>
        <extracomment>Whose things are the computer&apos;s: its name (%1, &quot;COM-LV3&quot;), before &quot;得点&quot; and &quot;取り札&quot;.</extracomment>
        <translation>%1&apos;s</translation>
    </message>
    <message>
        <source>%1得点 %2点</source>
        <extracomment>A side&apos;s score: whose (%1, &quot;あなたの&quot;), then the points (%2).</extracomment>
        <translation>%1 score: %2</translation>
    </message>
    <message>
        <source> スペースかEnterでも</source>
        <extracomment>Said after the prompt to look (&quot;Got them? Click the board.&quot;), with its leading space.</extracomment>
        <translation> Or press Space or Enter.</translation>
    </message>
    <message>
        <source>覚えたらスペース</source>
        <extracomment>The brief form&apos;s prompt to look, after the first of a game: &quot;remembered? Space&quot;.</extracomment>
        <translation>Got them? Space.</translation>
    </message>
    <message>
        <source>あなたの番</source>
        <translation>Your turn</translation>
    </message>
    <message>
        <source>COMの番</source>
        <translation>COM&apos;s turn</translation>
    </message>
</context>
<context>
    <name>TurnRecord</name>
    <message>
        <source>%1番: %2</source>
        <extracomment>R&apos;s retelling of the computer&apos;s last turn: whose it was (%1, &quot;COM-LV3 の&quot;), then its cards (%2).</extracomment>
        <translation>%1 turn: %2</translation>
    </message>
    <message>
        <source>まだありません</source>
        <extracomment>The computer&apos;s last turn, before it has played in this game.</extracomment>
        <translation>none yet</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The two cards of one try (%1, %2) that missed.</extracomment>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>%1 %2 ペア</source>
        <extracomment>The two cards of one try (%1, %2) that made a pair.</extracomment>
        <translation>%1 and %2, a pair</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between two tries of the computer&apos;s turn.</extracomment>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>frm_Main</name>
    <message>
        <source>設定(&amp;O)</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>終了(&amp;Q)</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Ver</source>
        <extracomment>The version button, 37 pixels wide.</extracomment>
        <translation>Ver</translation>
    </message>
</context>
<context>
    <name>frm_Option</name>
    <message>
        <source>プレイヤーの名前（最大８バイト）</source>
        <extracomment>213 x 13 pixels, of which 203 show.</extracomment>
        <translation>Player name (up to 8 bytes)</translation>
    </message>
    <message>
        <source>コンピュータレベル</source>
        <translation>Computer level</translation>
    </message>
    <message>
        <source>先攻・後攻 選択（プレイヤー）</source>
        <extracomment>The heading of the choice whether the player or the computer opens a game.</extracomment>
        <translation>Your turn order</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Level 1-記憶力&#x3000;5%</source>
        <translation>Level 1 - memory 5%</translation>
    </message>
    <message>
        <source>Level 2-記憶力&#x3000;25%</source>
        <translation>Level 2 - memory 25%</translation>
    </message>
    <message>
        <source>Level 3-記憶力&#x3000;50%</source>
        <translation>Level 3 - memory 50%</translation>
    </message>
    <message>
        <source>Level 4-記憶力&#x3000;75%</source>
        <translation>Level 4 - memory 75%</translation>
    </message>
    <message>
        <source>Level 5-記憶力&#x3000;99%</source>
        <translation>Level 5 - memory 99%</translation>
    </message>
    <message>
        <source>先攻</source>
        <translation>First</translation>
    </message>
    <message>
        <source>後攻</source>
        <translation>Second</translation>
    </message>
    <message>
        <source>設定を保存しました レベル</source>
        <extracomment>Said once Save has closed the dialog, followed by the level&apos;s digit, a space and the side.</extracomment>
        <translation>Settings saved. Level </translation>
    </message>
    <message>
        <source>読み上げ</source>
        <extracomment>The heading of the choice of how a screen reader is told the game: in full, or briefly.</extracomment>
        <translation>Speech</translation>
    </message>
    <message>
        <source>詳しく</source>
        <extracomment>The full form of the screen reader&apos;s news, then the brief form (the first run&apos;s).</extracomment>
        <translation>In full</translation>
    </message>
    <message>
        <source>簡潔</source>
        <translation>Brief</translation>
    </message>
    <message>
        <source>言語（次回の起動から）</source>
        <extracomment>The heading of the language choice, which takes effect at the next start.</extracomment>
        <translation>Language (from next start)</translation>
    </message>
    <message>
        <source>設定を保存できませんでした</source>
        <translation>The settings could not be saved</translation>
    </message>
</context>
<context>
    <name>frm_Version</name>
    <message>
        <source>Pairmindゲーム</source>
        <extracomment>117 x 13 pixels.</extracomment>
        <translation>Pairmind game</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Pairmind project</source>
        <extracomment>217 x 13 pixels.</extracomment>
        <translation>Copyright (C) 2026 Pairmind project</translation>
    </message>
    <message>
        <source>このプログラムは MIT ライセンスのフリーソフトウェアです。</source>
        <extracomment>333 x 9 pixels, in a 9-pixel face that has no room below the line: no g, j, p, q or y.</extracomment>
        <translation>Free software under the MIT licence.</translation>
    </message>
    <message>
        <source>Pairmind bug tracker</source>
        <extracomment>121 x 13 pixels.</extracomment>
        <translation>Pairmind bug tracker</translation>
    </message>
    <message>
        <source>%1 %2 のバージョン情報</source>
        <extracomment>What a screen reader calls the About box: %1 the program&apos;s name, %2 its version.</extracomment>
        <translation>About %1 %2</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
