// A debug adapter driven as an IDE drives it, by the DAP test client of
// VS Code (@vscode/debugadapter-testsupport): launch, stop at a breakpoint,
// read the scopes and the variables, open what can be opened, and compare
// each part's value with the viewer's line for it.
//     node ide_client.js CONFIG
// CONFIG is a JSON file (written by ide_check.py): the adapter's command and
// environment, the launch arguments, the breakpoint, the file of parts
// ide_subject writes before it stops (part, expression, line, split by
// tabs) and whether the adapter opens values.
'use strict';

const fs = require('fs');
const path = require('path');

const config = JSON.parse(fs.readFileSync(process.argv[2], 'utf8'));
const { DebugClient } = require(path.join(config.modules, '@vscode/debugadapter-testsupport'));

// A value as its line: without the pointer's address or the character's
// code a debugger writes before it.
function line(value) {
    return value.trim().replace(/^(0x[0-9a-fA-F]+|-?\d+) /, '');
}

const problems = [];
function expect(what, got, want) {
    if (got !== want) problems.push(`${what}: shows ${JSON.stringify(got)}, the viewer ${JSON.stringify(want)}`);
}

async function children(client, reference) {
    return (await client.variablesRequest({ variablesReference: reference })).body.variables;
}

// Opens the path from the frame's locals as an IDE's tree does, each step a
// variables request.
async function open(client, locals, part) {
    let variables = locals;
    let variable = null;
    for (const name of part.split('/')) {
        if (variable !== null) {
            if (!variable.variablesReference) return { missing: `${variable.name} cannot be opened` };
            variables = await children(client, variable.variablesReference);
        }
        variable = variables.find((candidate) => candidate.name === name);
        if (!variable) return { missing: `no ${name} among ${variables.map((v) => v.name).join(', ')}` };
    }
    return { variable };
}

function parts() {
    return fs.readFileSync(config.parts, 'utf8').split('\n').filter((text) => text)
        .map((text) => { const [part, expression, want] = text.split('\t'); return { part, expression, want }; });
}

async function check(client) {
    const threads = (await client.threadsRequest()).body.threads;
    const frame = (await client.stackTraceRequest({ threadId: threads[0].id })).body.stackFrames[0];
    const scopes = (await client.scopesRequest({ frameId: frame.id })).body.scopes;
    const localScope = scopes.find((scope) => /^locals$/i.test(scope.name)) || scopes[0];
    const locals = await children(client, localScope.variablesReference);

    for (const { part, expression, want } of parts()) {
        if (!part.includes('/')) {
            const variable = locals.find((candidate) => candidate.name === part);
            if (!variable) problems.push(`the variable ${part} is not among the locals`);
            else expect(part, line(variable.value), want);
        }
        if (config.opens) {
            const found = await open(client, locals, part);
            if (found.missing) problems.push(`${part}: ${found.missing}`);
            else expect(`${part} opened`, line(found.variable.value), want);
        }
        // What a watch on the same part shows, for an adapter that opens
        // nothing as much as for one that does.
        const watch = await client.evaluateRequest({ expression, frameId: frame.id, context: 'watch' });
        expect(`watch ${expression}`, line(watch.body.result), want);
    }

    if (config.opens) {
        // An item reached from another shows its fields only, so that opening
        // one level costs one level.
        const fields = ['Id', 'Code', 'Calendar', 'Next'];
        for (const part of ['chain/[1]', 'chain/Next', 'longChain/[99]']) {
            const found = await open(client, locals, part);
            if (found.missing) { problems.push(`${part}: ${found.missing}`); continue; }
            const names = (await children(client, found.variable.variablesReference)).map((v) => v.name);
            const want = part.startsWith('longChain') ? ['Id', 'Code', 'Clock', 'Next'] : fields;
            expect(`${part}'s children`, names.join(' '), want.join(' '));
        }
        const longChain = await open(client, locals, 'longChain');
        if (!longChain.missing) {
            const count = (await children(client, longChain.variable.variablesReference)).length;
            expect('longChain\'s children', String(count), String(4 + 99));
        }
    }
}

async function main() {
    const client = new DebugClient(config.runtime, config.executable, config.type, { env: config.env }, true);
    client.defaultTimeout = config.timeout;
    await client.start();
    try {
        await client.hitBreakpoint(config.launch, { path: config.source, line: config.line });
        await check(client);
    } finally {
        await client.stop();
    }
    if (problems.length) {
        console.log(problems.join('\n'));
        process.exit(1);
    }
    console.log(`${config.type}: every part shows the viewer's line`);
}

main().catch((failure) => {
    console.log(`${config.type}: ${failure.stack || failure}`);
    process.exit(1);
});
