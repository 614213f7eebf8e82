<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Zemlok Ver %1</source>
        <comment>The about box&apos;s title; %1 is the version.</comment>
        <translation>Zemlok 版本 %1</translation>
    </message>
    <message>
        <source>Zemlok: Bulls and Hits</source>
        <comment>About box, line 1 of 7; short lines (about 22 characters).</comment>
        <translation>Zemlok：猜数字游戏</translation>
    </message>
    <message>
        <source>on the Linux desktop.</source>
        <comment>About box, line 2 of 7.</comment>
        <translation>运行于 Linux 桌面。</translation>
    </message>
    <message>
        <source>How to play: the Help</source>
        <comment>About box, line 3 of 7.</comment>
        <translation>玩法：见“帮助”菜单</translation>
    </message>
    <message>
        <source>menu, or man zemlok.</source>
        <comment>About box, line 4 of 7; &quot;man zemlok&quot; is a command.</comment>
        <translation>或 man zemlok。</translation>
    </message>
    <message>
        <source>Problems are reported</source>
        <comment>About box, line 5 of 7.</comment>
        <translation>问题请反馈到</translation>
    </message>
    <message>
        <source>where you got Zemlok.</source>
        <comment>About box, line 6 of 7.</comment>
        <translation>你获取 Zemlok 的地方。</translation>
    </message>
    <message>
        <source>Licence: MIT.</source>
        <comment>About box, line 7 of 7.</comment>
        <translation>许可证：MIT。</translation>
    </message>
    <message>
        <source>Bull&apos;s-eye and number tiles</source>
        <comment>Screen reader: the about box&apos;s picture.</comment>
        <translation>靶心和数字牌</translation>
    </message>
    <message>
        <source>A dart in a bull&apos;s-eye above four number tiles: two Bulls and one Hit</source>
        <comment>Screen reader.</comment>
        <translation>正中靶心的飞镖，下方是四块数字牌：两个公牛和一个母牛</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 Zemlok developers</source>
        <comment>The about box&apos;s copyright line.</comment>
        <translation>版权所有 (c) 2026 Zemlok 开发者</translation>
    </message>
    <message>
        <source>About Zemlok</source>
        <comment>Screen reader: the name of the about text.</comment>
        <translation>关于 Zemlok</translation>
    </message>
    <message>
        <source>Who made the program and how to reach them</source>
        <comment>Screen reader.</comment>
        <translation>程序的作者及联系方式</translation>
    </message>
</context>
<context>
    <name>AnswerDialog</name>
    <message>
        <source>Dialog</source>
        <comment>The answer dialog&apos;s title before it first opens.</comment>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Bulls</source>
        <comment>Group: how many Bulls the computer&apos;s guess has.</comment>
        <translation>公牛</translation>
    </message>
    <message>
        <source>Hits</source>
        <comment>Group: how many Hits the computer&apos;s guess has.</comment>
        <translation>母牛</translation>
    </message>
    <message>
        <source>Comp Guess:%1</source>
        <comment>The answer dialog&apos;s title; %1 is the computer&apos;s four-digit guess.</comment>
        <translation>电脑猜测：%1</translation>
    </message>
    <message>
        <source>Bulls:%1</source>
        <comment>Screen reader: the Bulls chosen; %1 a digit.</comment>
        <translation>公牛：%1</translation>
    </message>
    <message>
        <source>Hits:%1</source>
        <comment>Screen reader: the Hits chosen; %1 a digit.</comment>
        <translation>母牛：%1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Screen reader: %1 the Bulls, %2 the Hits chosen.</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Refused: Bulls:%1 with Hits:%2 cannot be.</source>
        <comment>Screen reader; %1 and %2 are digits.</comment>
        <translation>已拒绝：公牛：%1 和母牛：%2 不可能同时出现。</translation>
    </message>
    <message>
        <source>Refused: Hits:%1 with Bulls:%2 cannot be.</source>
        <comment>Screen reader; %1 and %2 are digits.</comment>
        <translation>已拒绝：母牛：%1 和公牛：%2 不可能同时出现。</translation>
    </message>
    <message>
        <source>Refused: %1 is more than 4.</source>
        <comment>Screen reader; %1 is a digit.</comment>
        <translation>已拒绝：%1 大于 4。</translation>
    </message>
    <message>
        <source>Refused: Bulls and Hits are chosen.</source>
        <comment>Screen reader.</comment>
        <translation>已拒绝：公牛和母牛都已选好。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Screen reader: %1 a refusal, %2 the rating chosen.</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Cancel has the focus: Enter cancels the rating.</source>
        <comment>Screen reader, after what the dialog tells while Cancel has the focus.</comment>
        <translation>焦点在“取消”上：按 Enter 将取消评分。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Screen reader: %1 what the dialog tells, %2 the note that Cancel has the focus.</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Bulls:%1 alone is no answer: choose the Hits too.</source>
        <comment>Screen reader, as the dialog comes back; %1 a digit.</comment>
        <translation>仅有公牛：%1 不构成回答：请同时选择母牛。</translation>
    </message>
    <message>
        <source>Hits:%1 alone is no answer: choose the Bulls too.</source>
        <comment>Screen reader, as the dialog comes back; %1 a digit.</comment>
        <translation>仅有母牛：%1 不构成回答：请同时选择公牛。</translation>
    </message>
    <message>
        <source>No answer was chosen: choose the Bulls and the Hits.</source>
        <comment>Screen reader, as the dialog comes back.</comment>
        <translation>尚未选择回答：请选择公牛和母牛。</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>OK</source>
        <comment>Every dialog&apos;s OK button.</comment>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Every dialog&apos;s Cancel button.</comment>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>%1 is the only control here.</source>
        <comment>Screen reader, on Tab with nowhere to go; %1 the control&apos;s name.</comment>
        <translation>%1 是这里唯一的控件。</translation>
    </message>
    <message>
        <source>Esc does not close this box: OK closes it.</source>
        <comment>Screen reader, on Esc in a box Esc does not close.</comment>
        <translation>Esc 不会关闭此窗口：请用“确定”关闭。</translation>
    </message>
    <message>
        <source>The menu waits until this box is closed.</source>
        <comment>Screen reader, on Alt and a letter while a box is open.</comment>
        <translation>此窗口关闭之前，菜单暂不可用。</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Turn Number:%1</source>
        <comment>The main window&apos;s turn caption; %1 is the turn&apos;s number.</comment>
        <translation>第 %1 回合</translation>
    </message>
    <message>
        <source>Thinking</source>
        <comment>Shown while the computer thinks about its guess.</comment>
        <translation>思考中</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>How much of its thinking the computer has done; %1 is a whole number.</comment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 Hits:%2 Bulls:%3</source>
        <comment>One line of the guess history: %1 the four-digit guess, %2 its Hits, %3 its Bulls.</comment>
        <translation>%1 %3A%2B</translation>
    </message>
    <message numerus="yes">
        <source>That&apos;s It! You Won in %n Turns!</source>
        <comment>The solo game is solved; %n is the number of turns.</comment>
        <translation>
            <numerusform>猜中了！你用 %n 个回合赢了！</numerusform>
        </translation>
    </message>
    <message>
        <source>You Didn&apos;t Win Yet!!!</source>
        <comment>The computer has found the player&apos;s number first.</comment>
        <translation>你还没赢呢！！！</translation>
    </message>
    <message>
        <source>You have one Chance to make it a Tie!</source>
        <comment>The computer has found the player&apos;s number; the player has one more turn.</comment>
        <translation>你还有一次机会打成平局！</translation>
    </message>
    <message>
        <source>You Won!</source>
        <comment>The end of a match.</comment>
        <translation>你赢了！</translation>
    </message>
    <message>
        <source>You LOST!</source>
        <comment>The end of a match.</comment>
        <translation>你输了！</translation>
    </message>
    <message>
        <source>My Number Was:%1</source>
        <comment>After a lost match; %1 is the computer&apos;s four-digit number.</comment>
        <translation>我的数字是：%1</translation>
    </message>
    <message>
        <source>It&apos;s A Tie!</source>
        <comment>The end of a match.</comment>
        <translation>平局！</translation>
    </message>
    <message>
        <source>Computer Guess Is:%1</source>
        <comment>%1 is the computer&apos;s four-digit guess.</comment>
        <translation>电脑猜：%1</translation>
    </message>
    <message>
        <source>Liar!!!!!!</source>
        <comment>The player&apos;s answers contradict each other.</comment>
        <translation>骗子！！！！！！</translation>
    </message>
    <message>
        <source>Anyway,My Number was:%1</source>
        <comment>After &quot;Liar&quot;; %1 is the computer&apos;s four-digit number.</comment>
        <translation>不管怎样，我的数字是：%1</translation>
    </message>
</context>
<context>
    <name>GuessDialog</name>
    <message>
        <source>Your Guess</source>
        <comment>The guess dialog&apos;s title before it opens.</comment>
        <translation>你的猜测</translation>
    </message>
    <message>
        <source>First Number</source>
        <comment>Row of the guess dialog: the first digit.</comment>
        <translation>第一位</translation>
    </message>
    <message>
        <source>Second Number</source>
        <comment>Row of the guess dialog: the second digit.</comment>
        <translation>第二位</translation>
    </message>
    <message>
        <source>Third Number</source>
        <comment>Row of the guess dialog: the third digit.</comment>
        <translation>第三位</translation>
    </message>
    <message>
        <source>Fourth Number</source>
        <comment>Row of the guess dialog: the fourth digit.</comment>
        <translation>第四位</translation>
    </message>
    <message>
        <source>Your Guess:%1</source>
        <comment>The guess dialog&apos;s title: %1 the guess so far, X for a digit not chosen (XXXX, 12XX).</comment>
        <translation>你的猜测：%1</translation>
    </message>
    <message>
        <source>Refused: %1 is in the guess already.</source>
        <comment>Screen reader: %1 is a digit.</comment>
        <translation>已拒绝：%1 已在猜测中。</translation>
    </message>
    <message>
        <source>Refused: the guess is complete.</source>
        <comment>Screen reader.</comment>
        <translation>已拒绝：猜测已完整。</translation>
    </message>
    <message>
        <source>Refused: a guess cannot start with 0.</source>
        <comment>Screen reader.</comment>
        <translation>已拒绝：猜测不能以 0 开头。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Screen reader: %1 a refusal, %2 the guess so far.</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 is not complete: no guess was made.</source>
        <comment>Screen reader, after OK on an incomplete guess: %1 is the dialog&apos;s title (Your Guess:12XX).</comment>
        <translation>%1 未完成：没有做出猜测。</translation>
    </message>
    <message>
        <source>Cancel has the focus: Enter cancels the guess.</source>
        <comment>Screen reader, after what the dialog tells while Cancel has the focus.</comment>
        <translation>焦点在“取消”上：按 Enter 将取消猜测。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Screen reader: %1 what the dialog tells, %2 the note that Cancel has the focus.</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help</source>
        <comment>Title of the help&apos;s message boxes.</comment>
        <translation>帮助</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <comment>The help window&apos;s button; accelerator unique in the window.</comment>
        <translation>目录(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>The help window&apos;s button; accelerator unique in the window.</comment>
        <translation>后退(&amp;B)</translation>
    </message>
    <message>
        <source>This topic is too long to be shown whole; the rest of it is left out.</source>
        <comment>At the end of a topic that was cut short.</comment>
        <translation>该主题太长，无法完整显示；其余部分已省略。</translation>
    </message>
    <message>
        <source>The topic &quot;%1&quot; does not exist in %2.</source>
        <comment>%1 a topic&apos;s name, %2 the help file&apos;s name.</comment>
        <translation>%2 中不存在主题“%1”。</translation>
    </message>
    <message>
        <source>Cannot find or open the help file %1.</source>
        <comment>%1 the help file&apos;s name.</comment>
        <translation>无法找到或打开帮助文件 %1。</translation>
    </message>
    <message>
        <source>The help file %1 is too large to be opened.</source>
        <comment>%1 the help file&apos;s name.</comment>
        <translation>帮助文件 %1 太大，无法打开。</translation>
    </message>
    <message>
        <source>%1 is not a valid help file.</source>
        <comment>%1 the help file&apos;s name.</comment>
        <translation>%1 不是有效的帮助文件。</translation>
    </message>
    <message>
        <source>Unknown help macro: %1</source>
        <comment>%1 the macro as written.</comment>
        <translation>未知的帮助宏：%1</translation>
    </message>
    <message>
        <source>No help file is open.</source>
        <translation>没有打开帮助文件。</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>LTR</source>
        <comment>Translate as RTL in a right-to-left language, else leave LTR: the windows are mirrored then.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Zemlok</source>
        <comment>The main window&apos;s title: the program&apos;s name.</comment>
        <translation>Zemlok</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <comment>Menu; &amp; marks the accelerator, unique in the menu bar.</comment>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>Menu; &amp; marks the accelerator, unique in the menu bar.</comment>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Start Game</source>
        <comment>Item of the Game menu; accelerator unique in that menu.</comment>
        <translation>开始游戏(&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <comment>Item of the Game menu; accelerator unique in that menu.</comment>
        <translation>统计(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <comment>Item of the Game menu; accelerator unique in that menu.</comment>
        <translation>选项(&amp;O)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>Item of the Game menu; accelerator unique in that menu.</comment>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>Item of the Help menu; accelerator unique in that menu.</comment>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About Zemlok</source>
        <comment>Item of the Help menu; accelerator unique in that menu.</comment>
        <translation>关于 Zemlok(&amp;A)</translation>
    </message>
    <message>
        <source>Label1</source>
        <comment>The turn caption before the first game shows it.</comment>
        <translation>Label1</translation>
    </message>
    <message>
        <source>The turn of the game</source>
        <comment>Screen reader: what the turn caption is.</comment>
        <translation>当前回合</translation>
    </message>
    <message>
        <source>Bull&apos;s-eye</source>
        <comment>Screen reader: the name of the main window&apos;s picture.</comment>
        <translation>靶心</translation>
    </message>
    <message>
        <source>The program&apos;s picture: a dart in a bull&apos;s-eye</source>
        <comment>Screen reader.</comment>
        <translation>程序图片：正中靶心的飞镖</translation>
    </message>
    <message>
        <source>Guess history</source>
        <comment>Screen reader: the name of the history box.</comment>
        <translation>猜测记录</translation>
    </message>
    <message>
        <source>Your guesses in this game, one a line, each with its Hits and Bulls</source>
        <comment>Screen reader.</comment>
        <translation>本局中你的猜测，每行一个，附带母牛和公牛数</translation>
    </message>
    <message>
        <source>Enter Guess</source>
        <comment>The main window&apos;s button.</comment>
        <translation>输入猜测</translation>
    </message>
    <message>
        <source>Label3</source>
        <comment>The progress caption before the computer first thinks.</comment>
        <translation>Label3</translation>
    </message>
    <message>
        <source>How much of its thinking the computer has done</source>
        <comment>Screen reader.</comment>
        <translation>电脑已完成的思考进度</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Screen reader, on Enter Guess: %1 a note, %2 the turn caption.</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;OK</source>
        <comment>A message box&apos;s button.</comment>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>Confirm</source>
        <comment>Title of the Exit confirmation.</comment>
        <translation>确认</translation>
    </message>
    <message>
        <source>Question</source>
        <comment>Screen reader: the confirmation&apos;s icon.</comment>
        <translation>问题</translation>
    </message>
    <message>
        <source>Really Quit?</source>
        <comment>The Exit confirmation.</comment>
        <translation>确定要退出吗？</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <comment>The confirmation&apos;s button; accelerator unique in the box.</comment>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <comment>The confirmation&apos;s button; accelerator unique in the box.</comment>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Screen reader: %1 that the menu waits, %2 what the box told before.</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Options</source>
        <comment>The options dialog&apos;s title.</comment>
        <translation>选项</translation>
    </message>
    <message>
        <source>Computer Opponent</source>
        <comment>Check box: a match against the computer, else the solo game.</comment>
        <translation>电脑对手</translation>
    </message>
    <message>
        <source>Analyze</source>
        <comment>Check box.</comment>
        <translation>分析</translation>
    </message>
    <message>
        <source>Computer Type</source>
        <comment>Group of three choices.</comment>
        <translation>电脑水平</translation>
    </message>
    <message>
        <source>Master</source>
        <comment>Computer Type.</comment>
        <translation>大师</translation>
    </message>
    <message>
        <source>Deep Thought</source>
        <comment>Computer Type.</comment>
        <translation>深思</translation>
    </message>
    <message>
        <source>Order</source>
        <comment>Group: who starts each match.</comment>
        <translation>先手</translation>
    </message>
    <message>
        <source>Player Starts</source>
        <comment>Order.</comment>
        <translation>玩家先手</translation>
    </message>
    <message>
        <source>Computer Starts</source>
        <comment>Order.</comment>
        <translation>电脑先手</translation>
    </message>
    <message>
        <source>Random</source>
        <comment>Order.</comment>
        <translation>随机</translation>
    </message>
    <message>
        <source>Alternating</source>
        <comment>Order.</comment>
        <translation>轮流先手</translation>
    </message>
    <message>
        <source>Beginner </source>
        <comment>Computer Type. (The English text ends with a space; a translation need not.)</comment>
        <translation>新手</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>cannot start: %1</source>
        <comment>On the terminal, after the program&apos;s name; %1 one of the reasons below.</comment>
        <translation>无法启动：%1</translation>
    </message>
    <message>
        <source>unknown error</source>
        <comment>A reason for &quot;cannot start&quot;.</comment>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>no display could be opened</source>
        <comment>A reason for &quot;cannot start&quot;.</comment>
        <translation>无法打开任何显示</translation>
    </message>
    <message>
        <source>no such platform plugin &quot;%1&quot;</source>
        <comment>A reason for &quot;cannot start&quot;; %1 a Qt plugin&apos;s name.</comment>
        <translation>没有名为“%1”的平台插件</translation>
    </message>
    <message>
        <source>%1 (available: %2)</source>
        <comment>%1 the line above, %2 the plugins&apos; names.</comment>
        <translation>%1（可用：%2）</translation>
    </message>
    <message>
        <source>the platform plugin &quot;%1&quot; could not be started</source>
        <comment>A reason for &quot;cannot start&quot;; %1 a Qt plugin&apos;s name.</comment>
        <translation>无法启动平台插件“%1”</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Statistics</source>
        <comment>The statistics box&apos;s title.</comment>
        <translation>统计</translation>
    </message>
    <message>
        <source>Wins:%1</source>
        <comment>Matches won; %1 a whole number.</comment>
        <translation>胜：%1</translation>
    </message>
    <message>
        <source>Losses:%1</source>
        <comment>Matches lost; %1 a whole number.</comment>
        <translation>负：%1</translation>
    </message>
    <message>
        <source>Ties:%1</source>
        <comment>Matches tied; %1 a whole number.</comment>
        <translation>平：%1</translation>
    </message>
    <message>
        <source>Games:%1</source>
        <comment>Solo games finished; %1 a whole number.</comment>
        <translation>局数：%1</translation>
    </message>
    <message>
        <source>Average:%1</source>
        <comment>Average turns of the solo games; %1 a decimal number.</comment>
        <translation>平均：%1</translation>
    </message>
</context>
</TS>
