// The guide's way back to the app names the tool the reader came from: the
// app keeps the tool's title, in its language, when its Help is opened.
// The link itself goes to the app, which opens the tool it had open, with
// every entry, from what the app keeps.
(() => {
    let title = null;
    try {
        title = window.localStorage.getItem('kestrova.guide.from');
    } catch {
        return; // storage refused: the link keeps its plain words
    }
    if (!title)
        return;
    for (const link of document.querySelectorAll('a.back')) {
        const words = document.getElementById('back-to-tool')?.dataset.backTo;
        if (words)
            link.textContent = words.replace('%1', title);
    }
})();
