<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Zemlok Ver %1</source>
        <comment>The about box&apos;s title; %1 is the version.</comment>
        <translation>Zemlok، الإصدار %1</translation>
    </message>
    <message>
        <source>Zemlok: Bulls and Hits</source>
        <comment>About box, line 1 of 7; short lines (about 22 characters).</comment>
        <translation>Zemlok: الثيران والأبقار</translation>
    </message>
    <message>
        <source>on the Linux desktop.</source>
        <comment>About box, line 2 of 7.</comment>
        <translation>على سطح مكتب Linux.</translation>
    </message>
    <message>
        <source>How to play: the Help</source>
        <comment>About box, line 3 of 7.</comment>
        <translation>طريقة اللعب: قائمة</translation>
    </message>
    <message>
        <source>menu, or man zemlok.</source>
        <comment>About box, line 4 of 7; &quot;man zemlok&quot; is a command.</comment>
        <translation>«مساعدة» أو man zemlok.</translation>
    </message>
    <message>
        <source>Problems are reported</source>
        <comment>About box, line 5 of 7.</comment>
        <translation>أبلغ عن المشكلات</translation>
    </message>
    <message>
        <source>where you got Zemlok.</source>
        <comment>About box, line 6 of 7.</comment>
        <translation>حيث حصلت على Zemlok.</translation>
    </message>
    <message>
        <source>Licence: MIT.</source>
        <comment>About box, line 7 of 7.</comment>
        <translation>الرخصة: MIT.</translation>
    </message>
    <message>
        <source>Bull&apos;s-eye and number tiles</source>
        <comment>Screen reader: the about box&apos;s picture.</comment>
        <translation>مركز الهدف وبطاقات الأرقام</translation>
    </message>
    <message>
        <source>A dart in a bull&apos;s-eye above four number tiles: two Bulls and one Hit</source>
        <comment>Screen reader.</comment>
        <translation>سهم في مركز الهدف فوق أربع بطاقات أرقام: ثوران وبقرة واحدة</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 Zemlok developers</source>
        <comment>The about box&apos;s copyright line.</comment>
        <translation>حقوق النشر (c) 2026 مطوّرو Zemlok</translation>
    </message>
    <message>
        <source>About Zemlok</source>
        <comment>Screen reader: the name of the about text.</comment>
        <translation>حول Zemlok</translation>
    </message>
    <message>
        <source>Who made the program and how to reach them</source>
        <comment>Screen reader.</comment>
        <translation>من صنع البرنامج وكيف يمكن التواصل معهم</translation>
    </message>
</context>
<context>
    <name>AnswerDialog</name>
    <message>
        <source>Dialog</source>
        <comment>The answer dialog&apos;s title before it first opens.</comment>
        <translation>حوار</translation>
    </message>
    <message>
        <source>Bulls</source>
        <comment>Group: how many Bulls the computer&apos;s guess has.</comment>
        <translation>ثيران</translation>
    </message>
    <message>
        <source>Hits</source>
        <comment>Group: how many Hits the computer&apos;s guess has.</comment>
        <translation>أبقار</translation>
    </message>
    <message>
        <source>Comp Guess:%1</source>
        <comment>The answer dialog&apos;s title; %1 is the computer&apos;s four-digit guess.</comment>
        <translation>تخمين الحاسوب:%1</translation>
    </message>
    <message>
        <source>Bulls:%1</source>
        <comment>Screen reader: the Bulls chosen; %1 a digit.</comment>
        <translation>ثيران:%1</translation>
    </message>
    <message>
        <source>Hits:%1</source>
        <comment>Screen reader: the Hits chosen; %1 a digit.</comment>
        <translation>أبقار:%1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Screen reader: %1 the Bulls, %2 the Hits chosen.</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Refused: Bulls:%1 with Hits:%2 cannot be.</source>
        <comment>Screen reader; %1 and %2 are digits.</comment>
        <translation>مرفوض: لا يمكن أن تجتمع ثيران:%1 مع أبقار:%2.</translation>
    </message>
    <message>
        <source>Refused: Hits:%1 with Bulls:%2 cannot be.</source>
        <comment>Screen reader; %1 and %2 are digits.</comment>
        <translation>مرفوض: لا يمكن أن تجتمع أبقار:%1 مع ثيران:%2.</translation>
    </message>
    <message>
        <source>Refused: %1 is more than 4.</source>
        <comment>Screen reader; %1 is a digit.</comment>
        <translation>مرفوض: %1 أكبر من 4.</translation>
    </message>
    <message>
        <source>Refused: Bulls and Hits are chosen.</source>
        <comment>Screen reader.</comment>
        <translation>مرفوض: الثيران والأبقار مختارة بالفعل.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Screen reader: %1 a refusal, %2 the rating chosen.</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Cancel has the focus: Enter cancels the rating.</source>
        <comment>Screen reader, after what the dialog tells while Cancel has the focus.</comment>
        <translation>التركيز على زر «إلغاء»: مفتاح Enter يلغي التقييم.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Screen reader: %1 what the dialog tells, %2 the note that Cancel has the focus.</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Bulls:%1 alone is no answer: choose the Hits too.</source>
        <comment>Screen reader, as the dialog comes back; %1 a digit.</comment>
        <translation>ثيران:%1 وحدها ليست إجابة: اختر الأبقار أيضًا.</translation>
    </message>
    <message>
        <source>Hits:%1 alone is no answer: choose the Bulls too.</source>
        <comment>Screen reader, as the dialog comes back; %1 a digit.</comment>
        <translation>أبقار:%1 وحدها ليست إجابة: اختر الثيران أيضًا.</translation>
    </message>
    <message>
        <source>No answer was chosen: choose the Bulls and the Hits.</source>
        <comment>Screen reader, as the dialog comes back.</comment>
        <translation>لم تُختر أي إجابة: اختر الثيران والأبقار.</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>OK</source>
        <comment>Every dialog&apos;s OK button.</comment>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Every dialog&apos;s Cancel button.</comment>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>%1 is the only control here.</source>
        <comment>Screen reader, on Tab with nowhere to go; %1 the control&apos;s name.</comment>
        <translation>%1 هو عنصر التحكم الوحيد هنا.</translation>
    </message>
    <message>
        <source>Esc does not close this box: OK closes it.</source>
        <comment>Screen reader, on Esc in a box Esc does not close.</comment>
        <translation>مفتاح Esc لا يغلق هذه النافذة: يغلقها زر «موافق».</translation>
    </message>
    <message>
        <source>The menu waits until this box is closed.</source>
        <comment>Screen reader, on Alt and a letter while a box is open.</comment>
        <translation>القائمة تنتظر حتى تُغلق هذه النافذة.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Turn Number:%1</source>
        <comment>The main window&apos;s turn caption; %1 is the turn&apos;s number.</comment>
        <translation>رقم الدور:%1</translation>
    </message>
    <message>
        <source>Thinking</source>
        <comment>Shown while the computer thinks about its guess.</comment>
        <translation>يفكّر</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>How much of its thinking the computer has done; %1 is a whole number.</comment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 Hits:%2 Bulls:%3</source>
        <comment>One line of the guess history: %1 the four-digit guess, %2 its Hits, %3 its Bulls.</comment>
        <translation>%1 أبقار:%2 ثيران:%3</translation>
    </message>
    <message numerus="yes">
        <source>That&apos;s It! You Won in %n Turns!</source>
        <comment>The solo game is solved; %n is the number of turns.</comment>
        <translation>
            <numerusform>أصبت! لقد فزت. عدد الأدوار: %n</numerusform>
            <numerusform>أصبت! لقد فزت. عدد الأدوار: %n</numerusform>
            <numerusform>أصبت! لقد فزت. عدد الأدوار: %n</numerusform>
            <numerusform>أصبت! لقد فزت. عدد الأدوار: %n</numerusform>
            <numerusform>أصبت! لقد فزت. عدد الأدوار: %n</numerusform>
            <numerusform>أصبت! لقد فزت. عدد الأدوار: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>You Didn&apos;t Win Yet!!!</source>
        <comment>The computer has found the player&apos;s number first.</comment>
        <translation>لم تفز بعد!!!</translation>
    </message>
    <message>
        <source>You have one Chance to make it a Tie!</source>
        <comment>The computer has found the player&apos;s number; the player has one more turn.</comment>
        <translation>لديك فرصة واحدة للتعادل!</translation>
    </message>
    <message>
        <source>You Won!</source>
        <comment>The end of a match.</comment>
        <translation>لقد فزت!</translation>
    </message>
    <message>
        <source>You LOST!</source>
        <comment>The end of a match.</comment>
        <translation>لقد خسرت!</translation>
    </message>
    <message>
        <source>My Number Was:%1</source>
        <comment>After a lost match; %1 is the computer&apos;s four-digit number.</comment>
        <translation>رقمي كان:%1</translation>
    </message>
    <message>
        <source>It&apos;s A Tie!</source>
        <comment>The end of a match.</comment>
        <translation>تعادل!</translation>
    </message>
    <message>
        <source>Computer Guess Is:%1</source>
        <comment>%1 is the computer&apos;s four-digit guess.</comment>
        <translation>تخمين الحاسوب:%1</translation>
    </message>
    <message>
        <source>Liar!!!!!!</source>
        <comment>The player&apos;s answers contradict each other.</comment>
        <translation>كذّاب!!!!!!</translation>
    </message>
    <message>
        <source>Anyway,My Number was:%1</source>
        <comment>After &quot;Liar&quot;; %1 is the computer&apos;s four-digit number.</comment>
        <translation>على أي حال، رقمي كان:%1</translation>
    </message>
</context>
<context>
    <name>GuessDialog</name>
    <message>
        <source>Your Guess</source>
        <comment>The guess dialog&apos;s title before it opens.</comment>
        <translation>تخمينك</translation>
    </message>
    <message>
        <source>First Number</source>
        <comment>Row of the guess dialog: the first digit.</comment>
        <translation>الخانة الأولى</translation>
    </message>
    <message>
        <source>Second Number</source>
        <comment>Row of the guess dialog: the second digit.</comment>
        <translation>الخانة الثانية</translation>
    </message>
    <message>
        <source>Third Number</source>
        <comment>Row of the guess dialog: the third digit.</comment>
        <translation>الخانة الثالثة</translation>
    </message>
    <message>
        <source>Fourth Number</source>
        <comment>Row of the guess dialog: the fourth digit.</comment>
        <translation>الخانة الرابعة</translation>
    </message>
    <message>
        <source>Your Guess:%1</source>
        <comment>The guess dialog&apos;s title: %1 the guess so far, X for a digit not chosen (XXXX, 12XX).</comment>
        <translation>تخمينك:%1</translation>
    </message>
    <message>
        <source>Refused: %1 is in the guess already.</source>
        <comment>Screen reader: %1 is a digit.</comment>
        <translation>مرفوض: %1 موجود في التخمين بالفعل.</translation>
    </message>
    <message>
        <source>Refused: the guess is complete.</source>
        <comment>Screen reader.</comment>
        <translation>مرفوض: التخمين مكتمل.</translation>
    </message>
    <message>
        <source>Refused: a guess cannot start with 0.</source>
        <comment>Screen reader.</comment>
        <translation>مرفوض: لا يمكن أن يبدأ التخمين بـ 0.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Screen reader: %1 a refusal, %2 the guess so far.</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 is not complete: no guess was made.</source>
        <comment>Screen reader, after OK on an incomplete guess: %1 is the dialog&apos;s title (Your Guess:12XX).</comment>
        <translation>%1 غير مكتمل: لم يُقدَّم أي تخمين.</translation>
    </message>
    <message>
        <source>Cancel has the focus: Enter cancels the guess.</source>
        <comment>Screen reader, after what the dialog tells while Cancel has the focus.</comment>
        <translation>التركيز على زر «إلغاء»: مفتاح Enter يلغي التخمين.</translation>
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
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <comment>The help window&apos;s button; accelerator unique in the window.</comment>
        <translation>&amp;المحتويات</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>The help window&apos;s button; accelerator unique in the window.</comment>
        <translation>&amp;رجوع</translation>
    </message>
    <message>
        <source>This topic is too long to be shown whole; the rest of it is left out.</source>
        <comment>At the end of a topic that was cut short.</comment>
        <translation>هذا الموضوع أطول من أن يُعرض كاملًا؛ وقد حُذف باقيه.</translation>
    </message>
    <message>
        <source>The topic &quot;%1&quot; does not exist in %2.</source>
        <comment>%1 a topic&apos;s name, %2 the help file&apos;s name.</comment>
        <translation>الموضوع «%1» غير موجود في %2.</translation>
    </message>
    <message>
        <source>Cannot find or open the help file %1.</source>
        <comment>%1 the help file&apos;s name.</comment>
        <translation>تعذّر العثور على ملف المساعدة %1 أو فتحه.</translation>
    </message>
    <message>
        <source>The help file %1 is too large to be opened.</source>
        <comment>%1 the help file&apos;s name.</comment>
        <translation>ملف المساعدة %1 أكبر من أن يُفتح.</translation>
    </message>
    <message>
        <source>%1 is not a valid help file.</source>
        <comment>%1 the help file&apos;s name.</comment>
        <translation>%1 ليس ملف مساعدة صالحًا.</translation>
    </message>
    <message>
        <source>Unknown help macro: %1</source>
        <comment>%1 the macro as written.</comment>
        <translation>ماكرو مساعدة غير معروف: %1</translation>
    </message>
    <message>
        <source>No help file is open.</source>
        <translation>لا يوجد ملف مساعدة مفتوح.</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>LTR</source>
        <comment>Translate as RTL in a right-to-left language, else leave LTR: the windows are mirrored then.</comment>
        <translation>RTL</translation>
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
        <translation>&amp;اللعبة</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>Menu; &amp; marks the accelerator, unique in the menu bar.</comment>
        <translation>مساعد&amp;ة</translation>
    </message>
    <message>
        <source>&amp;Start Game</source>
        <comment>Item of the Game menu; accelerator unique in that menu.</comment>
        <translation>ابد&amp;أ اللعبة</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <comment>Item of the Game menu; accelerator unique in that menu.</comment>
        <translation>&amp;إحصائيات</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <comment>Item of the Game menu; accelerator unique in that menu.</comment>
        <translation>خيا&amp;رات...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>Item of the Game menu; accelerator unique in that menu.</comment>
        <translation>خرو&amp;ج</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>Item of the Help menu; accelerator unique in that menu.</comment>
        <translation>مساعد&amp;ة</translation>
    </message>
    <message>
        <source>&amp;About Zemlok</source>
        <comment>Item of the Help menu; accelerator unique in that menu.</comment>
        <translation>حو&amp;ل Zemlok</translation>
    </message>
    <message>
        <source>Label1</source>
        <comment>The turn caption before the first game shows it.</comment>
        <translation>Label1</translation>
    </message>
    <message>
        <source>The turn of the game</source>
        <comment>Screen reader: what the turn caption is.</comment>
        <translation>الدور الحالي في اللعبة</translation>
    </message>
    <message>
        <source>Bull&apos;s-eye</source>
        <comment>Screen reader: the name of the main window&apos;s picture.</comment>
        <translation>مركز الهدف</translation>
    </message>
    <message>
        <source>The program&apos;s picture: a dart in a bull&apos;s-eye</source>
        <comment>Screen reader.</comment>
        <translation>صورة البرنامج: سهم في مركز الهدف</translation>
    </message>
    <message>
        <source>Guess history</source>
        <comment>Screen reader: the name of the history box.</comment>
        <translation>سجل التخمينات</translation>
    </message>
    <message>
        <source>Your guesses in this game, one a line, each with its Hits and Bulls</source>
        <comment>Screen reader.</comment>
        <translation>تخميناتك في هذه اللعبة، واحد في كل سطر، مع أبقاره وثيرانه</translation>
    </message>
    <message>
        <source>Enter Guess</source>
        <comment>The main window&apos;s button.</comment>
        <translation>أدخل تخمينًا</translation>
    </message>
    <message>
        <source>Label3</source>
        <comment>The progress caption before the computer first thinks.</comment>
        <translation>Label3</translation>
    </message>
    <message>
        <source>How much of its thinking the computer has done</source>
        <comment>Screen reader.</comment>
        <translation>مقدار ما أنجزه الحاسوب من تفكيره</translation>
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
        <translation>مو&amp;افق</translation>
    </message>
    <message>
        <source>Confirm</source>
        <comment>Title of the Exit confirmation.</comment>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>Question</source>
        <comment>Screen reader: the confirmation&apos;s icon.</comment>
        <translation>سؤال</translation>
    </message>
    <message>
        <source>Really Quit?</source>
        <comment>The Exit confirmation.</comment>
        <translation>هل تريد الخروج حقًا؟</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <comment>The confirmation&apos;s button; accelerator unique in the box.</comment>
        <translation>&amp;نعم</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <comment>The confirmation&apos;s button; accelerator unique in the box.</comment>
        <translation>&amp;لا</translation>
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
        <translation>خيارات</translation>
    </message>
    <message>
        <source>Computer Opponent</source>
        <comment>Check box: a match against the computer, else the solo game.</comment>
        <translation>اللعب ضد الحاسوب</translation>
    </message>
    <message>
        <source>Analyze</source>
        <comment>Check box.</comment>
        <translation>تحليل</translation>
    </message>
    <message>
        <source>Computer Type</source>
        <comment>Group of three choices.</comment>
        <translation>مستوى الحاسوب</translation>
    </message>
    <message>
        <source>Master</source>
        <comment>Computer Type.</comment>
        <translation>خبير</translation>
    </message>
    <message>
        <source>Deep Thought</source>
        <comment>Computer Type.</comment>
        <translation>الفكر العميق</translation>
    </message>
    <message>
        <source>Order</source>
        <comment>Group: who starts each match.</comment>
        <translation>من يبدأ</translation>
    </message>
    <message>
        <source>Player Starts</source>
        <comment>Order.</comment>
        <translation>يبدأ اللاعب</translation>
    </message>
    <message>
        <source>Computer Starts</source>
        <comment>Order.</comment>
        <translation>يبدأ الحاسوب</translation>
    </message>
    <message>
        <source>Random</source>
        <comment>Order.</comment>
        <translation>عشوائيًا</translation>
    </message>
    <message>
        <source>Alternating</source>
        <comment>Order.</comment>
        <translation>بالتناوب</translation>
    </message>
    <message>
        <source>Beginner </source>
        <comment>Computer Type. (The English text ends with a space; a translation need not.)</comment>
        <translation>مبتدئ</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>cannot start: %1</source>
        <comment>On the terminal, after the program&apos;s name; %1 one of the reasons below.</comment>
        <translation>تعذّر البدء: %1</translation>
    </message>
    <message>
        <source>unknown error</source>
        <comment>A reason for &quot;cannot start&quot;.</comment>
        <translation>خطأ غير معروف</translation>
    </message>
    <message>
        <source>no display could be opened</source>
        <comment>A reason for &quot;cannot start&quot;.</comment>
        <translation>تعذّر فتح أي شاشة</translation>
    </message>
    <message>
        <source>no such platform plugin &quot;%1&quot;</source>
        <comment>A reason for &quot;cannot start&quot;; %1 a Qt plugin&apos;s name.</comment>
        <translation>لا توجد إضافة منصة باسم «%1»</translation>
    </message>
    <message>
        <source>%1 (available: %2)</source>
        <comment>%1 the line above, %2 the plugins&apos; names.</comment>
        <translation>%1 (المتاح: %2)</translation>
    </message>
    <message>
        <source>the platform plugin &quot;%1&quot; could not be started</source>
        <comment>A reason for &quot;cannot start&quot;; %1 a Qt plugin&apos;s name.</comment>
        <translation>تعذّر بدء إضافة المنصة «%1»</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Statistics</source>
        <comment>The statistics box&apos;s title.</comment>
        <translation>إحصائيات</translation>
    </message>
    <message>
        <source>Wins:%1</source>
        <comment>Matches won; %1 a whole number.</comment>
        <translation>الفوز:%1</translation>
    </message>
    <message>
        <source>Losses:%1</source>
        <comment>Matches lost; %1 a whole number.</comment>
        <translation>الخسارة:%1</translation>
    </message>
    <message>
        <source>Ties:%1</source>
        <comment>Matches tied; %1 a whole number.</comment>
        <translation>التعادل:%1</translation>
    </message>
    <message>
        <source>Games:%1</source>
        <comment>Solo games finished; %1 a whole number.</comment>
        <translation>الألعاب:%1</translation>
    </message>
    <message>
        <source>Average:%1</source>
        <comment>Average turns of the solo games; %1 a decimal number.</comment>
        <translation>المتوسط:%1</translation>
    </message>
</context>
</TS>
