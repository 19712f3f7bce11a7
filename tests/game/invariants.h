// The rules that hold after every event of a game, checked against the tables and the view.
#pragma once

#include "game/module1.h"
#include "tests/support/recording_view.h"

// Adds a test failure for each rule broken; returns false when any was.
bool Check_Invariants(const Module1& t, const RecordingView& view);
