// The expression evaluator for the window unit, as plain functions over
// strings; the logic lives in the core library.
#pragma once

#include "entry.h"
#include "evaluator.h"
#include "fraction.h"
#include "verdict.h"

using zumeko::EvalError;
using zumeko::EvalExpression;
using zumeko::Fraction;
using zumeko::KeystrokeAllowed;
using zumeko::NormalizeEntry;
