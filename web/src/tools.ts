// Every tool of the page, in the order the tool choice lists them. A new
// tool is its module under tools/ and its line here.
import type { Tool } from './tool';
import { calculator } from './tools/calculator';
import { offset } from './tools/offset';
import { chart } from './tools/chart';
import { dial } from './tools/dial';
import { anyJaw } from './tools/any_jaw';
import { stacks } from './tools/stacks';
import { drawer } from './tools/drawer';

export const tools: Tool[] = [
    calculator,
    offset,
    chart,
    dial,
    anyJaw,
    stacks,
    drawer,
];
