% The nozzle flanges: for each nozzle its mark, the kind of flange, the
% outside diameter (flange, or nozzle for a standard flange), the pressure
% class, the neck and flange thicknesses, the bolt circle, the gasket
% outside diameter and width, the number and diameter of the bolts.


 NOZZLE FLANGES                                             Lengths in {
 Noz Kind         OD     Class Neck  Flange Bolt   Gasket Gasket Bolts
                                 t     t      circle OD     width  No Dia.
 {   {            {      {    {     {      {      {      {      {  {
 {   {            {      {    {     {      {      {      {      {  {
 {   {            {      {    {     {      {      {      {      {  {
 {   {            {      {    {     {      {      {      {      {  {
 {   {            {      {    {     {      {      {      {      {  {
 {   {            {      {    {     {      {      {      {      {  {
 {   {            {      {    {     {      {      {      {      {  {
 {   {            {      {    {     {      {      {      {      {  {
 {   {            {      {    {     {      {      {      {      {  {
 {   {            {      {    {     {      {      {      {      {  {
                                                                 Page {  of {
