#include "NumberMask.h"
