#include "Progress.h"

#include "Platform.h"

#include <string>

namespace {

void ShowLabels(bool shown) {
    for (LabelControl* label : {&Ui().Label2(), &Ui().Label3()}) {
        label->SetVisible(shown);
        label->SetEnabled(shown);
    }
}

} // namespace

void ShowProgress() {
    ShowLabels(true);
    Ui().Label2().SetCaption(Text(Msg::Thinking));
    Ui().Label3().SetCaption(Text(Msg::Percent, {"0"}));
    Ui().ProcessMessages();
}

void UpdateProgress(std::int16_t processed, std::int16_t total) {
    Ui().Label3().SetCaption(Text(Msg::Percent, {std::to_string(PercentDone(processed, total))}));
    Ui().ProcessMessages();
}

void HideProgress() { ShowLabels(false); }

std::int16_t PercentDone(std::int16_t processed, std::int16_t total) {
    const int scaled = processed * 100;
    int percent = scaled / total;
    const int twiceRest = 2 * (scaled % total);
    if (twiceRest > total || (twiceRest == total && percent % 2 == 1)) ++percent;
    return static_cast<std::int16_t>(percent);
}
