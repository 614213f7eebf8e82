#include "Unit3.h"

#include "Colours.h"
#include "FloatFormat.h"
#include "Fonts.h"
#include "TextFit.h"
#include "Language.h"
#include "ProgramState.h"

#include <QLocale>

#include <algorithm>

TStatBox* StatBox = nullptr;

namespace {
// A caption too long for its design place (an average has up to 15
// significant digits) moves left just far enough to end 8 pixels inside the
// box; a caption that fits stays where the box was designed to show it.
void KeepInside(Label* label, int left, int clientWidth) {
    const int margin = 8;
    label->move(std::max(0, std::min(left, clientWidth - margin - label->width())), label->y());
}
} // namespace

TStatBox::TStatBox(QWidget* parent) : Form(parent) {
    setWindowTitle(Tr(Msg::StatisticsTitle));
    // A title bar without a window menu or buttons: the box has no close
    // command, and Esc finds no Cancel button to press.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetClientSize(253, 207);
    CentreAtFirstShowing();
    setFont(SystemFont(true));
    // The box keeps its white face, and so its black text, under a dark
    // desktop palette too; its OK button follows the palette.
    setAutoFillBackground(true);
    UseFixedFace(this, Qt::white, Qt::black);
    setCursor(Qt::ArrowCursor);

    OKButton = new BitButton(BitButton::Kind::Ok, this);
    OKButton->setGeometry(79, 170, 77, 27);
    OKButton->setFont(DialogFont());
    OKButton->setAutoFillBackground(false);
    const struct {
        Label** label;
        const char* caption;
        int left, top;
    } labels[] = {{&Label1, "Label1", 64, 40},
                  {&Label2, "Label2", 64, 72},
                  {&Label3, "Label3", 64, 104},
                  {&Label4, "Label4", 80, 56},
                  {&Label5, "Label5", 80, 88}};
    // Each label's caption is set, and the label sized, at every showing.
    for (const auto& l : labels) {
        *l.label = new Label(QString::fromLatin1(l.caption), this, Label::Sizing::AtSetCaption);
        (*l.label)->move(l.left, l.top);
        (*l.label)->setEnabled(false);
        (*l.label)->hide();
    }
    SetActiveControl(OKButton);
    FitToTexts(this);
}

void TStatBox::FormActivate() {
    const bool match = State.OpponentEnabled;
    for (Label* label : {Label1, Label2, Label3}) {
        label->setEnabled(match);
        label->setVisible(match);
    }
    for (Label* label : {Label4, Label5}) {
        label->setEnabled(!match);
        label->setVisible(!match);
    }
    if (match) {
        Label1->SetCaption(Tr(Msg::Wins, {QString::number(State.WinCount)}));
        Label2->SetCaption(Tr(Msg::Losses, {QString::number(State.LossCount)}));
        Label3->SetCaption(Tr(Msg::Ties, {QString::number(State.TieCount)}));
    } else {
        Label4->SetCaption(Tr(Msg::Games, {QString::number(State.WinCount)}));
        // The default locale is the system's unless the program sets another.
        const std::string separator = QLocale().decimalPoint().toStdString();
        Label5->SetCaption(
            Tr(Msg::Average, {QString::fromStdString(FormatGeneral15(State.AverageTurns.ToLongDouble(), separator))}));
        KeepInside(Label5, 80, width());
    }
    // A screen reader says the box's description with its title as it opens.
    QStringList figures;
    for (Label* label : {Label1, Label2, Label3, Label4, Label5})
        if (label->isVisibleTo(this)) figures << label->text();
    setAccessibleDescription(figures.join(QLatin1Char(' ')));
}
