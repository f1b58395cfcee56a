#include "AppException.h"
