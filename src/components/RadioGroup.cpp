#include "RadioGroup.h"
