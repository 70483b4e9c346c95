#include "engine/json/Json.h"
