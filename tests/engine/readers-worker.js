// Runs one reader of readers.js on the texts it is sent, one at a time, and answers each with its time
// in CPU ms or the exception it threw: the fuzz tier sends the long texts here, so that a reader that
// hangs can be stopped. A text read within the limit it comes with is read twice more and the least
// time counts, so that a busy machine does not make an outlier of it.
import { parentPort, workerData } from 'node:worker_threads';
import { reader } from './readers.js';
import fz from '../fuzz-text.js';

const r = reader(workerData);
parentPort.on('message', ({ text, limit }) => {
  let best = Infinity;
  try {
    for (let k = 0; k < 3 && (k === 0 || best <= limit); k++) {
      const t = fz.cpu();
      r.run(text);
      best = Math.min(best, fz.cpu() - t);
    }
    parentPort.postMessage({ ms: best });
  } catch (e) {
    parentPort.postMessage({ ms: best, error: String(e && e.stack || e) });
  }
});
