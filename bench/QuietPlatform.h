// A platform with no windows for the benchmark programs: the labels and the
// message boxes go nowhere, and the answer dialog rates the computer's guess
// honestly against the player's number.
#pragma once

#include "NumberRecord.h"
#include "Platform.h"
#include "ProgramState.h"

#include <cstdint>

class QuietPlatform final : public Platform {
public:
    QuietPlatform() { InstallPlatform(this); }
    ~QuietPlatform() override { InstallPlatform(nullptr); }
    QuietPlatform(const QuietPlatform&) = delete;
    QuietPlatform& operator=(const QuietPlatform&) = delete;

    // The number the honest rater holds in its head.
    void SetPlayerSecret(std::int16_t value) { secret_ = ParseNumber(std::to_string(value)); }

    // --- Platform ----------------------------------------------------------
    LabelControl& Label1() override { return label_; }
    LabelControl& Label2() override { return label_; }
    LabelControl& Label3() override { return label_; }
    MemoControl& Memo1() override { return memo_; }
    ButtonControl& GBut() override { return button_; }
    void ShowMessage(const Text&) override {}
    void ShowCompGuess() override {
        State.AnswerBulls = CountBulls(State.ComputerGuess, secret_);
        State.AnswerHits = CountHits(State.ComputerGuess, secret_);
    }
    void ProcessMessages() override {}
    void WaitMessage() override {}
    void Terminate() override {}
    void Halt() override {}

private:
    struct Label final : LabelControl {
        void SetCaption(const Text&) override {}
        void SetVisible(bool) override {}
        void SetEnabled(bool) override {}
    };
    struct Memo final : MemoControl {
        void AddLine(const Text&) override {}
        int LineCount() const override { return 0; }
        void Clear() override {}
        void SetVisible(bool) override {}
        void SetEnabled(bool) override {}
        void SetScrollBars(ScrollStyle) override {}
    };
    struct Button final : ButtonControl {
        void SetVisible(bool) override {}
        void SetEnabled(bool) override {}
        void SetFocus() override {}
    };

    Label label_;
    Memo memo_;
    Button button_;
    NumberRecord secret_;
};
