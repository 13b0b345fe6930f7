// Work that may wait for the screen: started only once the frame that
// shows a keystroke's answer has been painted, then done a piece at a time
// so a key pressed meanwhile is answered first. A new key cancels what is
// still to do and starts it again for the new answer.

// Run `work` once the page has painted the frame after now: the first
// animation frame comes before that paint, the second after it; a task
// from there runs once whatever was waiting on the first paint has run.
export interface Later {
    cancel(): void;
}

export function afterPaint(work: () => void): Later {
    let frame = 0;
    let timer = 0;
    frame = requestAnimationFrame(() => {
        frame = requestAnimationFrame(() => {
            frame = 0;
            timer = window.setTimeout(work, 0);
        });
    });
    return {
        cancel() {
            cancelAnimationFrame(frame);
            window.clearTimeout(timer);
        },
    };
}

// The most a slice of work runs before the page may answer a key again:
// well under a frame (16 ms). A step longer than this is done whole.
const kSliceMs = 4;

// Steps done after the paint, as many as fit in a slice, the next slice in
// a task of its own. `step` answers false when nothing is left.
export function inSlices(step: () => boolean): Later {
    let cancelled = false;
    let later: Later | null = null;
    let timer = 0;
    const slice = () => {
        const until = performance.now() + kSliceMs;
        do {
            if (cancelled || !step())
                return;
        } while (performance.now() < until);
        timer = window.setTimeout(slice, 0);
    };
    later = afterPaint(slice);
    return {
        cancel() {
            cancelled = true;
            later?.cancel();
            window.clearTimeout(timer);
        },
    };
}
