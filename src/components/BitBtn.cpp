#include "BitBtn.h"
