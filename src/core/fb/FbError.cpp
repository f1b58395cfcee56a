#include "FbError.h"
