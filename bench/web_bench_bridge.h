#pragma once
// The web-check bench bridge: 1 km of main girder in 3000 members of 1/3 m,
// one stiffener panel each (9000 rows of the web panel table), a plate girder
// whose web is 2.0 m high and 9 mm thick; its section results filled directly
// with a bending stress of 200 N/mm² at the web's edges, a shear of
// 100 N/mm² and a roller reaction of 2000 kN at every position, so every
// panel fails at every stiffening.
#include "model/dataset.h"

namespace girvane::bench {

// The bridge checked before reinforcement, ready for MakeWebPanelData.
DataSet CheckedWebBridge();

}  // namespace girvane::bench
