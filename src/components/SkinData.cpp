#include "SkinData.h"
