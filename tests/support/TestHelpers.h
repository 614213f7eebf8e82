// Small readers and writers the headless tests share.
#pragma once

#include "CandidateList.h"
#include "ProgramState.h"
#include "Real48.h"

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

// The values of a list, head first.
inline std::vector<std::int16_t> Values(const CandidateList& list) {
    std::vector<std::int16_t> values;
    for (const std::int16_t v : list) values.push_back(v);
    return values;
}

// State.Candidates becomes exactly these values, in this order.
inline void SetCandidates(std::initializer_list<std::int16_t> values) {
    ClearCandidates(State.Candidates);
    for (auto v : values) AppendCandidate(v, State.Candidates);
}

// The six bytes of a 6-byte real in hexadecimal, byte 0 first ("81 00 00 00 00 00").
inline std::string Hex(const Real48& r) {
    std::string text;
    char byte[4];
    for (auto b : r.GetBytes()) {
        std::snprintf(byte, sizeof byte, "%s%02X", text.empty() ? "" : " ", b);
        text += byte;
    }
    return text;
}
